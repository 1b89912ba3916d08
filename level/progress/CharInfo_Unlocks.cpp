// Owned skins and unlocked weapons: one flag cell per skin or weapon id.
#include "engine/settings/Settings.h"
#include "level/progress/CharInfo.h"
#include "level/progress/Purchase.h"
#include "level/progress/StoredList.h"

namespace game {

namespace {

constexpr const char* kDefaultSkins = "1";  // skin 0 owned
constexpr const char* kDefaultWeapons = "0";

// Only the token that the latest spend attempt handed out grants anything.
bool IsLatestSpend(const PurchaseToken& ptoken) {
    return !ptoken.token.empty() && ptoken.token == Purchase::randomToken.get();
}

}  // namespace

void CharInfo::SaveDefaultSkinData(int charId) { Settings::SetString(SkinKey(charId), kDefaultSkins); }

bool CharInfo::CheckSkinById(int id, int charId) {
    std::string key = SkinKey(charId);
    stored::EnsureText(key, kDefaultSkins);
    return stored::WholeCell(key, id) > 0;
}

void CharInfo::SaveSkinById(int id, int charId, const PurchaseToken& ptoken) {
    if (!IsLatestSpend(ptoken)) return;
    std::string key = SkinKey(charId);
    stored::EnsureText(key, kDefaultSkins);
    stored::SetCell(key, id, 1);
}

bool CharInfo::WeaponIsUnlocked(int weaponId, int bankId, int charId) {
    std::string key = WeaponKey(charId, bankId);
    stored::EnsureText(key, kDefaultWeapons);
    return stored::WholeCell(key, weaponId) == 1;
}

void CharInfo::UnlockWeapon(int weaponId, int bankId, int charId, const PurchaseToken& ptoken) {
    if (!IsLatestSpend(ptoken)) return;
    std::string key = WeaponKey(charId, bankId);
    stored::EnsureText(key, kDefaultWeapons);
    stored::SetCell(key, weaponId, 1);
}

}  // namespace game
