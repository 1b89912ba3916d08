/*
 * Joins two sources: the level a player has reached, kept through CharInfo, and the table row that
 * gives each level its value. The team getters look up the current level first, then cut that
 * level's cell out of the row and parse it. The table is loaded again for each lookup, so no state
 * is held here.
 */
#include "level/progress/UpgradeInfo.h"

#include "engine/core/Log.h"
#include "engine/scene/Reflection.h"
#include "level/common/Table.h"
#include "level/progress/CharInfo.h"

namespace game {

COMPONENT(UpgradeInfo, Component) {}

namespace {

constexpr char kCellSeparator = '\t';
constexpr char kPriceSeparator = 'v';
constexpr char kAmmoSeparator = '*';

// The upgrade's row: the last line that holds its id, loaded afresh.
std::vector<std::string> Row(const std::string& upgradeId) {
    auto text = table::Load(UpgradeInfo::kTable);
    if (!text) {
        Log::Error("{} is missing", UpgradeInfo::kTable);
        return {};
    }
    auto lines = table::Lines(*text);
    int row = table::LastContaining(lines, upgradeId);
    if (row == table::kNone) {
        Log::Error("{} has no row for {}", UpgradeInfo::kTable, upgradeId);
        return {};
    }
    return table::Cells(lines[row], kCellSeparator);
}

std::string CurrentValue(const std::string& upgradeId) {
    return UpgradeInfo::GetUpgradeValue(upgradeId, UpgradeInfo::GetUpgradeLevel(upgradeId));
}

}  // namespace

// Counts filled cells after cell 0, so a row split into "id", "1v0", "0.8v300" and "" gives 2. The
// count equals the highest level only while the filled cells have no gap between them.
int UpgradeInfo::GetMaximumLevel(const std::string& upgradeId) {
    auto row = Row(upgradeId);
    int levels = 0;
    for (size_t i = 1; i < row.size(); ++i)
        if (!row[i].empty()) ++levels;
    return levels;
}

// "0.8v300" gives "0.8"; a cell without a "v" is returned whole, because find then gives npos.
std::string UpgradeInfo::GetUpgradeValue(const std::string& upgradeId, int lvl) {
    std::string cell = table::CellAt(Row(upgradeId), lvl);
    return cell.substr(0, cell.find(kPriceSeparator));
}

int UpgradeInfo::GetUpgradeLevel(const std::string& upgradeId) {
    return table::ToWhole(CharInfo::GetSkillData(upgradeId), CharInfo::RecordKey(0));
}

void UpgradeInfo::SetUpgradeLevel(const std::string& upgradeId, int lvl) { CharInfo::SetSkill(lvl, upgradeId); }

void UpgradeInfo::UpgradeItem(const std::string& upgradeName) {
    int level = GetUpgradeLevel(upgradeName);
    // A missing row gives a maximum of 0, so nothing is raised. The pre-increment keeps the local
    // level equal to the stored one for the log line below.
    if (level < GetMaximumLevel(upgradeName)) SetUpgradeLevel(upgradeName, ++level);
    Log::Info("{} is now {}", upgradeName, level);
}

float UpgradeInfo::GetTeamHealth() { return table::ToNumber(CurrentValue("TeamHealth"), kTable); }

TeamAmmo UpgradeInfo::GetTeamAmmo() {
    // A value of "30*60*10*2" becomes 30 pistol, 60 SMG, 10 shotgun and 2 launcher rounds; the
    // order in the cell is fixed by the constructor.
    auto amounts = table::Cells(CurrentValue("TeamAmmo"), kAmmoSeparator);
    auto amount = [&](int i) { return table::ToWhole(table::CellAt(amounts, i), kTable); };
    return TeamAmmo(amount(0), amount(1), amount(2), amount(3));
}

float UpgradeInfo::GetTeamReviveTime() { return table::ToNumber(CurrentValue("TeamRevive"), kTable); }

}  // namespace game
