/*
 * Shows one carried medpack type with its name and icon from the medpack table, or an empty
 * picture and caption for type 0. SetMedpack does all the work; the tap is bound in OnCreate, but
 * its handler is empty.
 */
#include "hub/shop/VantarsMedpackSlot.h"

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

COMPONENT(VantarsMedpackSlot, Component) {
    FIELD(label);
    FIELD(butt);
    FIELD(medpackPic);
    FIELD(emptyPic);
    FIELD(currentMedpackId);
    FIELD(shelterMenu);
    MESSAGE(SelectSlot);
}

namespace {
constexpr const char* kEmptyCode = "EMPTYWEAPON";
}

void VantarsMedpackSlot::OnCreate() { shop::BindTap(*this, butt, &VantarsMedpackSlot::SelectSlot); }

void VantarsMedpackSlot::SetMedpack(int medpackId) {
    if (medpackId == 0) {
        if (medpackPic) medpackPic->sprite = emptyPic;
        if (label) label->SetText(GetTranslate::ByCode(kEmptyCode));
        currentMedpackId = 0;
        return;
    }
    // Name and icon come from the one line found for this id, so they can't disagree. The name
    // goes to the label as the table has it, while the empty caption is translated from a code.
    auto fields = shop::LineFields(shop::Lines(shop::kMedpackTable), medpackId);
    if (label) label->SetText(table::CellAt(fields, shop::kMedpackName));
    if (medpackPic) medpackPic->sprite = shop::LoadSprite(table::CellAt(fields, shop::kMedpackIcon));
    currentMedpackId = medpackId;
}

void VantarsMedpackSlot::SelectSlot() {}

}  // namespace game
