/*
 * Shows one place of the team and turns taps into calls on the menu. slotIsEmpty steers a tap: a
 * filled slot selects its character, while an empty one makes itself the menu's current slot and
 * opens the add panel, whose entry then sends SetCharacter back here. RemoveCharacter stores the
 * team itself, whereas SetCharacter leaves that to its caller.
 */
#include "hub/terminal/VantarsCharacterSlot.h"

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

COMPONENT(VantarsCharacterSlot, Component) {
    FIELD(label);
    FIELD(butt);
    FIELD(characterPic);
    FIELD(emptyPic);
    FIELD(removeButton);
    FIELD(slotIsEmpty);
    FIELD(characterId);
    FIELD(slotId);
    FIELD(shelterMenu);
    MESSAGE(SetCharacter);
    MESSAGE(SelectCharacter);
    MESSAGE(RemoveCharacter);
}

void VantarsCharacterSlot::OnCreate() { shop::BindTap(*this, butt, &VantarsCharacterSlot::SelectCharacter); }

void VantarsCharacterSlot::SetCharacter(int charId) {
    // Character 0 is the hero, who has to stay in the team, so the button is hidden for that id.
    if (removeButton) removeButton->SetActive(charId != 0);
    slotIsEmpty = false;
    characterId = charId;
    auto fields = shop::LineFields(shop::Lines(shop::kCharacterTable), charId);
    if (characterPic) characterPic->sprite = shop::LoadSprite(table::CellAt(fields, shop::kCharSlotPicture));
    if (label) label->SetText(GetTranslate::ByCode(table::CellAt(fields, shop::kCharName)));
}

void VantarsCharacterSlot::SelectCharacter() {
    VantarsShelterMenu* menu = shelterMenu.Get();
    if (!menu) return;
    if (!slotIsEmpty) {
        menu->SelectCharacter(characterId);
        return;
    }
    // Set before the panel opens, because a tapped entry fills whichever slot currentSlot names.
    menu->currentSlot = slotId;
    menu->RefreshAddSlots();
    if (Object* panel = menu->addScreen.charAddPanel.Get()) panel->SetActive(true);
}

void VantarsCharacterSlot::ShowEmpty() {
    if (characterPic) characterPic->sprite = emptyPic;
    if (label) label->SetText("");
    if (removeButton) removeButton->SetActive(false);
    slotIsEmpty = true;
    characterId = kNobody;
}

void VantarsCharacterSlot::RemoveCharacter() {
    // ShowEmpty resets characterId to -1, so the id is copied first for the add icon. The slot
    // must also be empty before SaveTeamSet, which stores what the slots hold.
    const int leaving = characterId;
    ShowEmpty();
    if (VantarsShelterMenu* menu = shelterMenu.Get()) {
        menu->ReturnCharacterAddIcon(leaving);
        menu->SaveTeamSet();
    }
}

}  // namespace game
