/*
 * Shows one weapon of the shop list with its price or "opened" caption and its required level, and
 * passes it to the shelter menu when tapped. SetWeapon fills the row and stores the id, price and
 * level that SelectWeapon needs later. SetAvailable only switches the warning sign and does not
 * block the tap.
 */
#include "hub/shop/VantarsWeaponItem.h"

#include "engine/graphics/Texture.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hub/shop/ShopEntry.h"
#include "hub/shop/ShopTables.h"
#include "hub/terminal/VantarsShelterMenu.h"
#include "level/common/Table.h"
#include "level/progress/CharInfo.h"
#include "level/text/GetTranslate.h"

namespace game {

COMPONENT(VantarsWeaponItem, Component) {
    FIELD(label);
    FIELD(butt);
    FIELD(price);
    FIELD(priceInt);
    FIELD(weaponId);
    FIELD(weaponImage);
    FIELD(shelterMenu);
    FIELD(frame);
    FIELD(nameId);
    FIELD(lvlPic);
    FIELD(lvlText);
    FIELD(lvlInt);
    FIELD(warningSign);
    MESSAGE(SelectWeapon);
}

namespace {
// Translated like the skin list's "OPENED", so that no list shows a bare code.
constexpr const char* kOpened = "OPENED";
constexpr Color kTooLowColor{1, 0, 0, 1};
}  // namespace

void VantarsWeaponItem::OnCreate() { shop::BindTap(*this, butt, &VantarsWeaponItem::SelectWeapon); }

// The unnamed flag is not read: a blueprint changes nothing in the row.
void VantarsWeaponItem::SetWeapon(const std::string& newName, int id, std::shared_ptr<Sprite> weaponPic, bool,
                                  int weaponPrice, int weaponLvl) {
    priceInt = weaponPrice;
    if (label) label->SetText(GetTranslate::ByCode(newName));
    nameId = newName;
    weaponId = id;
    if (weaponImage) weaponImage->sprite = std::move(weaponPic);
    const int charId = VantarsShelterMenu::currentCharater.get();
    const VantarsShelterMenu* menu = shelterMenu.Get();
    // Whether a weapon is unlocked is asked per slot, so the slot open on the weapon screen
    // matters here; without a menu, slot 0 is used.
    const int slot = menu ? menu->weaponScreen.currentWeaponSlot : 0;
    // A price of 0 counts as opened without asking the character's record.
    const bool opened = weaponPrice == 0 || CharInfo::WeaponIsUnlocked(id, slot, charId);
    if (price) price->SetText(opened ? GetTranslate::ByCode(kOpened) : std::to_string(weaponPrice));
    if (lvlText) lvlText->SetText(std::to_string(weaponLvl));
    lvlInt = weaponLvl;
    // Red means the character's level is below the weapon's: level 3 turns a level 5 weapon red,
    // level 5 does not.
    if (lvlPic && CharInfo::GetGlobalLevel(charId) < weaponLvl) lvlPic->color = kTooLowColor;
}

void VantarsWeaponItem::SetAvailable(bool val) {
    if (warningSign) warningSign->SetActive(!val);
}

void VantarsWeaponItem::SelectWeapon() {
    shop::HighlightAlone(*this);
    // The required level goes along with the price, as the row itself turns no tap away for a
    // level that is too low.
    if (VantarsShelterMenu* menu = shelterMenu.Get()) menu->PrepareToBuy(weaponId, priceInt, &object(), lvlInt);
}

}  // namespace game
