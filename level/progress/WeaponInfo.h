#pragma once
#include "level/common/Game.h"

#include <string>
#include <vector>

namespace game {

/// The player's weapon blueprints, one list per bank under "Blueprint<bank>"
/// shared by every character (bank 3 kept in bank 2's list, bank 4 the
/// grenades), and the weapons' descriptions from "Settings/WeaponDescription"
/// in the chosen language.
class WeaponInfo {
public:
    WeaponInfo() = delete;

    static constexpr const char* kDescriptionTable = "Settings/WeaponDescription";

    static std::string BlueprintKey(int bankId);
    /// Writes each missing default list: blueprint 0 owned in every bank but 2.
    static void SaveDefaultData();
    static bool CheckBlueprint(int bpId, int bankId);
    static void UnlockBlueprint(int bpId, int bankId);
    static std::string StringFromArray(const std::vector<std::string>& arr);

    /// The description in the chosen language; English when that cell is empty.
    static std::string GetDescription(const std::string& code);
    static std::string GetEnglishDescription(const std::string& code);
};

}  // namespace game
