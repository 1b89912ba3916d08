/*
 * Holds the arena's progress and reads its two text tables. SplitArenaMatrix starts a run and must
 * come before GetNextSector, which only looks into the lines split there. GetMultiplyers needs no
 * such preparation, as it loads its own table on each call. Both look cells up through Cell, so a
 * short table gives a warning and a neutral result.
 */
#include "missions/spawning/ArenaStatus.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/settings/Settings.h"

namespace game {

namespace {

constexpr char kFieldSeparator = ':';
constexpr int kHealthField = 1, kDamageField = 2;

/// Field `index` of line `line` as text; none when either is missing.
std::optional<std::string> Cell(const std::vector<std::string>& lines, int line, int index) {
    if (line < 0 || line >= static_cast<int>(lines.size())) return std::nullopt;
    auto fields = text::Split(lines[line], kFieldSeparator);
    if (index < 0 || index >= static_cast<int>(fields.size())) return std::nullopt;
    return fields[index];
}

}  // namespace

void ArenaStatus::SplitArenaMatrix() {
    // A new run starts here even when the matrix is absent: progress is reset before the check.
    lastSectorCleared = 0;
    arenaCurrentWave = 1;
    const auto& matrix = arenaMatrix.get();
    if (!matrix) {
        Log::Warning("the arena has no sector matrix");
        sectorMatrixString = std::vector<std::string>{};
        return;
    }
    sectorMatrixString = text::Split(matrix->text, '\n');
}

int ArenaStatus::GetNextSector(int lastCleared, int currentSec) {
    // With the line "0:3:4" at index lastCleared, current sector 1 leads to sector 3.
    auto cell = Cell(sectorMatrixString.get(), lastCleared, currentSec);
    if (!cell) {
        Log::Warning("the arena sector matrix has no cell for sector {} after {}", currentSec, lastCleared);
        return 0;
    }
    return text::ToInt(*cell, "arena sector matrix");
}

// Keeps the highest sector number, so clearing sector 2 after sector 5 leaves 5.
void ArenaStatus::SectorCleared(int sec) { lastSectorCleared = std::max(lastSectorCleared.get(), sec); }

Vec2 ArenaStatus::GetMultiplyers() {
    const int difficulty = Settings::GetInt(kDifficultyKey, kDefaultDifficulty);
    const std::string path = kDiffTablePrefix + std::to_string(difficulty);
    diffMatrix = Resources::Load<TextAsset>(path);
    if (!diffMatrix.get()) {
        Log::Warning("no arena multiplier table '{}'", path);
        diffMatrixString = std::vector<std::string>{};
        return Vec2(1);
    }
    diffMatrixString = text::Split(diffMatrix.get()->text, '\n');
    // Waves count from 1, so wave 1 reads the second line of the table; a line "1:1.5:2" gives
    // health 1.5 and damage 2.
    const int wave = arenaCurrentWave;
    auto health = Cell(diffMatrixString.get(), wave, kHealthField);
    auto damage = Cell(diffMatrixString.get(), wave, kDamageField);
    if (!health || !damage) {
        Log::Warning("{}: no multipliers on line {}", path, wave);
        return Vec2(1);
    }
    return Vec2(text::ToFloat(*health, path), text::ToFloat(*damage, path));
}

}  // namespace game
