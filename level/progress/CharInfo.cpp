/*
 * Keeps a character's record as one colon-separated text in the settings and works on it cell by
 * cell. Reads and cell writes first pass through RecordKeyEnsured, which stores the default when
 * the record is missing, so they need no set-up call. The named getters and setters pick a cell
 * and hand over to the calls that take a cell number. No copy is held in memory, and the cell
 * numbers are part of the save format.
 */
#include "level/progress/CharInfo.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/scene/Reflection.h"
#include "engine/settings/Settings.h"
#include "level/common/Table.h"
#include "level/progress/StoredList.h"

#include <array>

namespace game {

COMPONENT(CharInfo, Component) {}

namespace {

constexpr int kCharacterCount = 5;
// Cells count from 0 and must line up with the cell constants of the class: primary and secondary
// (8 and 9) hold -1, the ammunition (10 to 13) holds 30, 100, 40 and 10, and the experience (18)
// comes last.
constexpr const char* kHeroRecord = "0:0:1:1:1:1:0:0:-1:-1:30:100:40:10:0:0:0:0:0";
// The others start with primary weapon 2.
constexpr const char* kCrewRecord = "0:0:1:1:1:1:0:0:2:-1:30:100:40:10:0:0:0:0:0";
constexpr int kFirstAmmoType = 1, kLastAmmoType = 4;

// Ids outside 0 to 4 have no default and give an empty text.
std::string DefaultRecord(int charId) {
    if (charId == 0) return kHeroRecord;
    if (charId > 0 && charId < kCharacterCount) return kCrewRecord;
    return "";
}

// The record, with its default stored first when it is missing.
std::string RecordKeyEnsured(int charId) {
    std::string key = CharInfo::RecordKey(charId);
    stored::EnsureText(key, DefaultRecord(charId));
    return key;
}

int SkillCell(std::string_view skillName) {
    if (skillName == "TeamHealth") return CharInfo::kTeamHealthCell;
    if (skillName == "TeamAmmo") return CharInfo::kTeamAmmoCell;
    if (skillName == "TeamRevive") return CharInfo::kTeamReviveCell;
    return table::kNone;
}

bool IsAmmoType(int ammotype) { return ammotype >= kFirstAmmoType && ammotype <= kLastAmmoType; }

}  // namespace

std::string CharInfo::RecordKey(int charId) { return "CharacterInfoId" + std::to_string(charId); }
std::string CharInfo::SkinKey(int charId) { return "SkinInfoId" + std::to_string(charId); }

// The numbers are joined without a separator: character 1 gives CharWeaponInfoId12 for bank 2 and
// bank 3 alike, so an unlock in one counts in the other.
std::string CharInfo::WeaponKey(int charId, int bankId) {
    constexpr int kSecondaryBank = 3, kPrimaryBank = 2;
    if (bankId == kSecondaryBank) bankId = kPrimaryBank;
    return "CharWeaponInfoId" + std::to_string(charId) + std::to_string(bankId);
}

// Overwrites whatever is stored, while RecordKeyEnsured is there for a missing record.
void CharInfo::SaveDefaultData(int charId) { Settings::SetString(RecordKey(charId), DefaultRecord(charId)); }
// The next read or cell write puts the default record back; the skin and weapon lists have keys of
// their own and stay.
void CharInfo::DeleteCharData(int charId) { Settings::DeleteKey(RecordKey(charId)); }

int CharInfo::GetIntById(int id, int charId) { return stored::WholeCell(RecordKeyEnsured(charId), id); }

float CharInfo::GetFloatById(int id, int charId) {
    std::string key = RecordKeyEnsured(charId);
    return table::ToNumber(stored::Cell(key, id), key);
}

std::string CharInfo::GetStringById(int id, int charId) { return stored::Cell(RecordKeyEnsured(charId), id); }

void CharInfo::SaveDataById(int dataId, int dataInfo, int charId) {
    stored::SetCell(RecordKeyEnsured(charId), dataId, dataInfo);
}

void CharInfo::SaveStringDataById(int dataId, const std::string& dataInfo, int charId) {
    stored::SetCell(RecordKeyEnsured(charId), dataId, dataInfo);
}

std::string CharInfo::StringFromArray(const std::vector<std::string>& arr) { return text::Join(arr, ':'); }

void CharInfo::PrintData(int charId) { Log::Info("{}", Settings::GetString(RecordKeyEnsured(charId))); }

int CharInfo::GetSkinId(int charId) { return GetIntById(kSkinCell, charId); }
void CharInfo::SaveSkinId(int charId, int skinId) { SaveDataById(kSkinCell, skinId, charId); }
// Both default records hold 0 in this cell, so even character 0 reads as closed until a 1 is
// stored.
bool CharInfo::IsCharacterOpened(int charId) { return GetIntById(kOpenedCell, charId) == 1; }
void CharInfo::OpenCharacter(int charId) { SaveDataById(kOpenedCell, 1, charId); }
int CharInfo::GetKnifeId(int charId) { return GetIntById(kKnifeCell, charId); }
void CharInfo::SaveKnifeId(int charId, int knifeId) { SaveDataById(kKnifeCell, knifeId, charId); }
int CharInfo::GetDefaultWeaponId(int charId) { return GetIntById(kDefaultWeaponCell, charId); }
void CharInfo::SaveDefaultWeaponId(int charId, int defId) { SaveDataById(kDefaultWeaponCell, defId, charId); }
int CharInfo::GetPrimaryId(int charId) { return GetIntById(kPrimaryCell, charId); }
void CharInfo::SavePrimaryId(int charId, int wepId) { SaveDataById(kPrimaryCell, wepId, charId); }
int CharInfo::GetSecondaryId(int charId) { return GetIntById(kSecondaryCell, charId); }
void CharInfo::SaveSecondaryId(int charId, int wepId) { SaveDataById(kSecondaryCell, wepId, charId); }

int CharInfo::GetAmmoCount(int charId, int ammotype) {
    if (!IsAmmoType(ammotype)) return 0;
    // Types start at 1, so type 3 gives cell 10 + 3 - 1 = 12, which holds 40 in a default record.
    return GetIntById(kFirstAmmoCell + ammotype - kFirstAmmoType, charId);
}

// The amount replaces the stored count without a range check, so a caller that adds or uses up
// rounds must pass the new total.
void CharInfo::SetAmmoCount(int charId, int ammotype, int amount) {
    if (IsAmmoType(ammotype)) SaveDataById(kFirstAmmoCell + ammotype - kFirstAmmoType, amount, charId);
}

int CharInfo::GetMedpackType(int charId) { return GetIntById(kMedpackCell, charId); }
void CharInfo::SaveMedPack(int charId, int type) { SaveDataById(kMedpackCell, type, charId); }
int CharInfo::GetGrenadesType(int charId) { return GetIntById(kGrenadeTypeCell, charId); }
void CharInfo::SaveGrenadesType(int charId, int type) { SaveDataById(kGrenadeTypeCell, type, charId); }
int CharInfo::GetGrenadesAmount(int charId) { return GetIntById(kGrenadesCell, charId); }
void CharInfo::SaveGrenadesAmount(int charId, int amount) { SaveDataById(kGrenadesCell, amount, charId); }

void CharInfo::SetSkill(int level, const std::string& skillName) {
    int cell = SkillCell(skillName);
    if (cell != table::kNone) SaveDataById(cell, level, 0);
}

// The level comes back as the cell's text, "1" in a default record.
std::string CharInfo::GetSkillData(const std::string& skillName) {
    int cell = SkillCell(skillName);
    return cell == table::kNone ? "" : GetStringById(cell, 0);
}

}  // namespace game
