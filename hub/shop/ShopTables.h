#pragma once
// The shop's reads of the game tables: weapon lists per slot and character,
// the grenade and medpack tables and the skin cells. Lines are "\n"-split and
// nothing is trimmed, as everywhere in the game's tables.
#include "level/common/Game.h"
#include "level/progress/ModelSkin.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {
struct Sprite;
}

namespace game::shop {

constexpr const char* kGrenadeTable = "Settings/Weapons/Grenades";
constexpr const char* kMedpackTable = "Settings/Weapons/Medpacks";
constexpr const char* kSkinTable = "Settings/Skins";
constexpr const char* kCharacterTable = "Settings/ShelterCharacterLoadInfo";

// Weapon list fields.
constexpr int kWeaponLevel = 0, kWeaponName = 1, kWeaponIcon = 3, kWeaponBlueprint = 4, kWeaponPrice = 5,
              kWeaponBlueprintPrice = 7;
// Grenade table fields.
constexpr int kGrenadeName = 1, kGrenadeIcon = 2, kGrenadePrice = 3, kGrenadeBlueprint = 4, kGrenadeBlueprintPrice = 5;
// Medpack table fields.
constexpr int kMedpackName = 1, kMedpackIcon = 2;
// Skin cell fields.
constexpr int kSkinTemplate = 0, kSkinMaterial = 1, kSkinName = 2, kSkinPrice = 3, kSkinPayType = 4;
// Character table fields.
constexpr int kCharSlotPicture = 1, kCharName = 2, kCharAddPicture = 3;
/// The grenades' blueprints have a bank of their own.
constexpr int kGrenadeBank = 4;

/// The lines of a table, none when it is missing.
std::vector<std::string> Lines(const char* path);
/// The ":"-fields of line index, none past the end.
std::vector<std::string> LineFields(const std::vector<std::string>& lines, int index);
/// The lines of the weapon list that serves the character for the slot.
std::vector<std::string> WeaponLines(int slotId, int charId);
/// A decimal field; a malformed one reads 0 and is logged against the table.
int Whole(const std::vector<std::string>& fields, int index, const std::string& table);

/// The skin cell of character charId in skin line skinId + 1, "" when that
/// line offers the character nothing (too short, or "X").
std::string SkinCell(const std::vector<std::string>& skinLines, int skinId, int charId);
std::vector<std::string> SkinFields(const std::string& cell);
/// The template and material of a skin, empty when it is not offered.
ModelSkin SkinLook(int charId, int skinId);

/// A picture by path; nullptr (quietly) for an empty path.
std::shared_ptr<Sprite> LoadSprite(const std::string& path);

}  // namespace game::shop
