/*
 * Fills one entry of the add panel and, on a tap, passes its character to the team slot that the
 * menu has marked as current. SetCharacter decides through slotIsEmpty whether the entry reacts,
 * and AddCharacter checks that flag before it acts. The slot is reached by message name, after
 * which the menu stores the team.
 */
#include "hub/terminal/VantarsCharacterAdd.h"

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

COMPONENT(VantarsCharacterAdd, Component) {
    FIELD(label);
    FIELD(butt);
    FIELD(characterPic);
    FIELD(slotIsEmpty);
    FIELD(characterId);
    FIELD(shelterMenu);
    MESSAGE(AddCharacter);
}

namespace {
// Both shown translated, as every text a player reads: the panel would
// otherwise show a bare name code, and English in every language.
constexpr const char* kClosed = "Closed";
}  // namespace

void VantarsCharacterAdd::OnCreate() {
    shop::BindTap(*this, butt, &VantarsCharacterAdd::AddCharacter);
    if (label) label->SetText("");
}

void VantarsCharacterAdd::SetCharacter(int charId) {
    if (!CharInfo::IsCharacterOpened(charId)) {
        // For a locked character this flag is what blocks AddCharacter; characterId keeps its
        // earlier value and means nothing then.
        slotIsEmpty = true;
        if (label) label->SetText(GetTranslate::ByCode(kClosed));
        return;
    }
    slotIsEmpty = false;
    characterId = charId;
    auto fields = shop::LineFields(shop::Lines(shop::kCharacterTable), charId);
    if (characterPic) characterPic->sprite = shop::LoadSprite(table::CellAt(fields, shop::kCharAddPicture));
    if (label) label->SetText(GetTranslate::ByCode(table::CellAt(fields, shop::kCharName)));
}

void VantarsCharacterAdd::AddCharacter() {
    VantarsShelterMenu* menu = shelterMenu.Get();
    if (slotIsEmpty || !menu) return;
    const int slot = menu->currentSlot;
    if (slot < 0 || slot >= static_cast<int>(menu->slots.size()) || !menu->slots[slot]) return;
    Object* target = menu->slots[slot].Get();
    // The slot must be filled before it is selected: selecting an empty slot opens the add panel
    // instead of showing the character.
    target->SendMessage("SetCharacter", characterId, true);
    target->SendMessage("SelectCharacter", characterId, true);
    if (Object* panel = menu->addScreen.charAddPanel.Get()) panel->SetActive(false);
    menu->SaveTeamSet();
    // Hiding the entry keeps the same character from being added twice.
    object().SetActive(false);
}

}  // namespace game
