#pragma once
#include "engine/scene/Component.h"
#include "level/common/Game.h"
#include "level/progress/TeamAmmo.h"

#include <string>

namespace game {

/// The team's three upgrades, "TeamHealth", "TeamAmmo" and "TeamRevive": their
/// levels (in character 0's record) and, from "Settings/Upgrades", the value
/// and price of every level. A row there is the last line holding the id;
/// cell k is level k, "<value>v<price>".
class UpgradeInfo : public Component {
public:
    static constexpr const char* kTable = "Settings/Upgrades";

    static int GetMaximumLevel(const std::string& upgradeId);
    /// The text before the first "v" of the row's cell lvl.
    static std::string GetUpgradeValue(const std::string& upgradeId, int lvl);
    static int GetUpgradeLevel(const std::string& upgradeId);
    static void SetUpgradeLevel(const std::string& upgradeId, int lvl);
    /// One level up, free, unless at the maximum; logs the level it ends at.
    static void UpgradeItem(const std::string& upgradeName);

    /// Damage factor for team members.
    static float GetTeamHealth();
    static TeamAmmo GetTeamAmmo();
    /// Seconds a revive takes.
    static float GetTeamReviveTime();
};

}  // namespace game
