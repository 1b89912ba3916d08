#pragma once
#include "engine/core/Maths.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ClassWide.h"
#include "level/common/Game.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

/// Arena data shared by the whole game: the sector matrix (line = the sector
/// last cleared, ":"-joined fields = the next sector for each current one)
/// and the per-difficulty multiplier tables "Settings/ArenaDiffMult<d>"
/// (line = arena wave, fields "x:health:damage").
class ArenaStatus {
public:
    static constexpr const char* kDiffTablePrefix = "Settings/ArenaDiffMult";
    static constexpr const char* kDifficultyKey = "Difficulty";
    static constexpr int kDefaultDifficulty = 1;

    static inline ClassWide<int> arenaCurrentWave{1};
    static inline ClassWide<std::shared_ptr<TextAsset>> arenaMatrix{};
    static inline ClassWide<std::shared_ptr<TextAsset>> diffMatrix{};
    static inline ClassWide<std::vector<std::string>> sectorMatrixString{};
    static inline ClassWide<std::vector<std::string>> diffMatrixString{};
    static inline ClassWide<int> lastSectorCleared{0};

    static void SplitArenaMatrix();
    /// The next sector after `lastCleared` for the current sector; 0 when the
    /// matrix has no such cell.
    static int GetNextSector(int lastCleared, int currentSec);
    static void SectorCleared(int sec);
    /// (health, damage) multipliers of the current wave at the current
    /// difficulty; (1, 1) when the table or its line is missing.
    static Vec2 GetMultiplyers();
};

}  // namespace game
