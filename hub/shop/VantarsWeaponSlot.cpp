/*
 * Shows the weapon held in one slot of a character and opens that slot in the shelter menu when
 * tapped. SetWeapon looks up name and icon in the lines for this slot and character, or shows the
 * empty look for -1. SetSelected only recolours the slot's type image.
 */
#include "hub/shop/VantarsWeaponSlot.h"

#include "engine/graphics/Texture.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hub/shop/ShopEntry.h"
#include "hub/shop/ShopTables.h"
#include "hub/terminal/VantarsShelterMenu.h"
#include "level/common/Table.h"
#include "level/text/GetTranslate.h"

namespace game {

COMPONENT(VantarsWeaponSlot, Component) {
    FIELD(label);
    FIELD(butt);
    FIELD(weaponPic);
    FIELD(emptyPic);
    FIELD(currentWeaponId);
    FIELD(slotId);
    FIELD(shelterMenu);
    FIELD(ammoText);
    FIELD(ammoPanel);
    FIELD(standardColor);
    FIELD(selectedColor);
    FIELD(slotType);
    MESSAGE(SelectSlot);
}

namespace {
// Empty is -1 here, not 0: an id of 0 goes on to the table lookup.
constexpr int kNoWeapon = -1;
constexpr const char* kEmptyCode = "EMPTYWEAPON";
}  // namespace

void VantarsWeaponSlot::OnCreate() { shop::BindTap(*this, butt, &VantarsWeaponSlot::SelectSlot); }

void VantarsWeaponSlot::SetWeapon(int weaponId, int charId) {
    if (weaponId == kNoWeapon) {
        if (weaponPic) weaponPic->sprite = emptyPic;
        if (label) label->SetText(GetTranslate::ByCode(kEmptyCode));
        currentWeaponId = kNoWeapon;
        return;
    }
    // The lines depend on slotId as well as the character, so slotId must be right before
    // SetWeapon is called.
    auto fields = shop::LineFields(shop::WeaponLines(slotId, charId), weaponId);
    if (label) label->SetText(GetTranslate::ByCode(table::CellAt(fields, shop::kWeaponName)));
    if (weaponPic) weaponPic->sprite = shop::LoadSprite(table::CellAt(fields, shop::kWeaponIcon));
    currentWeaponId = weaponId;
}

// Both colours start out white, so a selection becomes visible only once they are given different
// values.
void VantarsWeaponSlot::SetSelected(bool val) {
    if (slotType) slotType->color = val ? selectedColor : standardColor;
}

void VantarsWeaponSlot::SelectSlot() {
    if (VantarsShelterMenu* menu = shelterMenu.Get()) menu->SelectWeaponSlot(slotId);
}

}  // namespace game
