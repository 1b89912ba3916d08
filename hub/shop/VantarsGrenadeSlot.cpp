/*
 * Shows the grenade type and amount a slot holds, or an empty look. SetGrenade looks the name and
 * icon up in the grenade table by id, SetSelected only recolours the slot, and a tap is passed on
 * to the menu without changing the slot here.
 */
#include "hub/shop/VantarsGrenadeSlot.h"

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

COMPONENT(VantarsGrenadeSlot, Component) {
    FIELD(label);
    FIELD(butt);
    FIELD(grenadePic);
    FIELD(emptyPic);
    FIELD(currentGrenadeId);
    FIELD(amountPanel);
    FIELD(amountText);
    FIELD(shelterMenu);
    FIELD(standardColor);
    FIELD(selectedColor);
    FIELD(slotType);
    MESSAGE(SelectSlot);
}

namespace {
constexpr const char* kEmptyCode = "EMPTYWEAPON";
}

void VantarsGrenadeSlot::OnCreate() { shop::BindTap(*this, butt, &VantarsGrenadeSlot::SelectSlot); }

void VantarsGrenadeSlot::SetGrenade(int grenadeId, int amount) {
    // Either zero means empty: grenade 3 with amount 0 shows the empty picture, and its id is
    // forgotten as well.
    if (grenadeId == 0 || amount == 0) {
        if (grenadePic) grenadePic->sprite = emptyPic;
        if (label) label->SetText(GetTranslate::ByCode(kEmptyCode));
        if (amountPanel) amountPanel->SetActive(false);
        currentGrenadeId = 0;
        return;
    }
    // Needed because an earlier empty state may have hidden the panel.
    if (amountPanel) amountPanel->SetActive(true);
    if (amountText) amountText->SetText(std::to_string(amount));
    auto fields = shop::LineFields(shop::Lines(shop::kGrenadeTable), grenadeId);
    // Translated like the list entry, so the slot shows no bare name code.
    if (label) label->SetText(GetTranslate::ByCode(table::CellAt(fields, shop::kGrenadeName)));
    // An empty path or a failed load gives a null sprite, which replaces the previous picture.
    if (grenadePic) grenadePic->sprite = shop::LoadSprite(table::CellAt(fields, shop::kGrenadeIcon));
    currentGrenadeId = grenadeId;
}

void VantarsGrenadeSlot::SetSelected(bool val) {
    if (slotType) slotType->color = val ? selectedColor : standardColor;
}

void VantarsGrenadeSlot::SelectSlot() {
    if (VantarsShelterMenu* menu = shelterMenu.Get()) menu->SelectGrenadeSlot();
}

}  // namespace game
