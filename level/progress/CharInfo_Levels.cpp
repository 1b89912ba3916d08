// Levels and experience, measured against the level table "Settings/Levels":
// its first line holds n goals, cell L the experience from level L to L + 1.
#include "engine/core/Log.h"
#include "level/common/Table.h"
#include "level/progress/CharInfo.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace game {

namespace {

constexpr char kGoalSeparator = '\t';

// The goals of the first line, loaded afresh at every call.
std::vector<std::string> Goals() {
    auto text = table::Load(CharInfo::kLevelTable);
    if (!text) {
        Log::Error("{} is missing: every character counts as at the top level", CharInfo::kLevelTable);
        return {};
    }
    return table::Cells(table::Lines(*text).front(), kGoalSeparator);
}

int TopLevel(const std::vector<std::string>& goals) { return static_cast<int>(goals.size()); }

int Clamped(std::int64_t value) { return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX)); }

}  // namespace

int CharInfo::GetGlobalLevel(int charId) {
    // A negative level can only come from a damaged save; it reads as the first.
    int level = std::max(0, GetIntById(kLevelCell, charId));
    return std::min(level, TopLevel(Goals()));
}

void CharInfo::SetGlobalLevel(int newLvl, int charId) {
    if (static_cast<std::int64_t>(newLvl) <= TopLevel(Goals()) + 1) SaveDataById(kLevelCell, newLvl, charId);
}

int CharInfo::GetGlobalExp(int charId) {
    if (GetGlobalLevel(charId) >= TopLevel(Goals())) return 0;
    return GetIntById(kExpCell, charId);
}

int CharInfo::GetNextGlobalXpGoal(int /*charId*/, int level) {
    auto goals = Goals();
    if (level >= TopLevel(goals)) return kTopGoal;
    return table::ToWhole(table::CellAt(goals, level), kLevelTable);
}

int CharInfo::GetGlobalXpGoal(int charId) { return GetNextGlobalXpGoal(charId, GetGlobalLevel(charId)); }

void CharInfo::GainGlobalExpWithoutLvlUpdate(int exp, int charId) {
    if (GetGlobalLevel(charId) < TopLevel(Goals())) SaveDataById(kExpCell, exp, charId);
}

void CharInfo::GainGlobalExp(int exp, int charId) {
    int level = GetGlobalLevel(charId);
    auto goals = Goals();
    if (level >= TopLevel(goals)) return;
    std::int64_t goal = table::ToWhole(table::CellAt(goals, level), kLevelTable);
    std::int64_t total = static_cast<std::int64_t>(exp) + GetIntById(kExpCell, charId);
    if (total > goal) {
        SetGlobalLevel(level + 1, charId);
        total -= goal;
    }
    SaveDataById(kExpCell, Clamped(total), charId);
}

}  // namespace game
