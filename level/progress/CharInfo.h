#pragma once
#include "engine/scene/Component.h"
#include "level/common/Game.h"
#include "level/progress/PurchaseToken.h"

#include <string>
#include <vector>

namespace game {

/// The persistent progress of every playable character, read from the settings
/// store at every call and written at once: the character record
/// "CharacterInfoId<charId>" (loadout, ammunition, level and experience; the
/// team's upgrade levels in character 0's), the owned skins "SkinInfoId<charId>"
/// and the unlocked weapons "CharWeaponInfoId<charId><bank>".
class CharInfo : public Component {
public:
    // Cells of the character record.
    static constexpr int kSkinCell = 0, kOpenedCell = 1;
    static constexpr int kTeamHealthCell = 2, kTeamAmmoCell = 3, kTeamReviveCell = 4;
    static constexpr int kKnifeCell = 6, kDefaultWeaponCell = 7, kPrimaryCell = 8, kSecondaryCell = 9;
    static constexpr int kFirstAmmoCell = 10;  // pistol, SMG, shotgun, launcher in cells 10 to 13
    static constexpr int kMedpackCell = 14, kGrenadeTypeCell = 15, kGrenadesCell = 16;
    static constexpr int kLevelCell = 17, kExpCell = 18;
    /// The experience goal past the last level.
    static constexpr int kTopGoal = 99999999;
    static constexpr const char* kLevelTable = "Settings/Levels";

    static std::string RecordKey(int charId);
    static std::string SkinKey(int charId);
    /// Bank 3 shares bank 2's list.
    static std::string WeaponKey(int charId, int bankId);

    // --- The record
    static void SaveDefaultData(int charId);
    static void DeleteCharData(int charId);
    static int GetIntById(int id, int charId);
    static float GetFloatById(int id, int charId);
    static std::string GetStringById(int id, int charId);
    static void SaveDataById(int dataId, int dataInfo, int charId);
    static void SaveStringDataById(int dataId, const std::string& dataInfo, int charId);
    static std::string StringFromArray(const std::vector<std::string>& arr);
    static void PrintData(int charId);

    // --- Named cells (character first)
    static int GetSkinId(int charId);
    static void SaveSkinId(int charId, int skinId);
    static bool IsCharacterOpened(int charId);
    static void OpenCharacter(int charId);
    static int GetKnifeId(int charId);
    static void SaveKnifeId(int charId, int knifeId);
    static int GetDefaultWeaponId(int charId);
    static void SaveDefaultWeaponId(int charId, int defId);
    static int GetPrimaryId(int charId);
    static void SavePrimaryId(int charId, int wepId);
    static int GetSecondaryId(int charId);
    static void SaveSecondaryId(int charId, int wepId);
    /// Ammo types 1 pistol, 2 SMG, 3 shotgun, 4 launcher; others read 0 and store nothing.
    static int GetAmmoCount(int charId, int ammotype);
    static void SetAmmoCount(int charId, int ammotype, int amount);
    static int GetMedpackType(int charId);
    static void SaveMedPack(int charId, int type);
    static int GetGrenadesType(int charId);
    static void SaveGrenadesType(int charId, int type);
    static int GetGrenadesAmount(int charId);
    static void SaveGrenadesAmount(int charId, int amount);

    // --- Team upgrades, kept in record 0: "TeamHealth", "TeamAmmo", "TeamRevive".
    // Any other name touches nothing and reads "".
    static void SetSkill(int level, const std::string& skillName);
    static std::string GetSkillData(const std::string& skillName);

    // --- Levels and experience against "Settings/Levels"
    static int GetGlobalLevel(int charId);
    static void SetGlobalLevel(int newLvl, int charId);
    static int GetGlobalExp(int charId);
    static int GetNextGlobalXpGoal(int charId, int level);
    static int GetGlobalXpGoal(int charId);
    static void GainGlobalExpWithoutLvlUpdate(int exp, int charId);
    /// Adds experience with at most one level-up; the rest stays in the record.
    static void GainGlobalExp(int exp, int charId);

    // --- Skins and weapon unlocks. The two granting writers need the token of
    // the latest spend and write nothing otherwise.
    static void SaveDefaultSkinData(int charId);
    static bool CheckSkinById(int id, int charId);
    static void SaveSkinById(int id, int charId, const PurchaseToken& ptoken);
    static bool WeaponIsUnlocked(int weaponId, int bankId, int charId);
    static void UnlockWeapon(int weaponId, int bankId, int charId, const PurchaseToken& ptoken);
};

}  // namespace game
