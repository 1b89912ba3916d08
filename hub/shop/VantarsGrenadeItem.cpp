/*
 * An entry of the grenade list. SetGrenade fills in its looks and remembers the id and price; a
 * tap, bound in OnCreate, runs SelectGrenade, which lights this entry's frame and hands the
 * remembered values to the menu. SetGrenade must therefore run before a tap means anything.
 */
#include "hub/shop/VantarsGrenadeItem.h"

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

COMPONENT(VantarsGrenadeItem, Component) {
    FIELD(label);
    FIELD(butt);
    FIELD(price);
    FIELD(priceInt);
    FIELD(grenId);
    FIELD(grenImage);
    FIELD(shelterMenu);
    FIELD(frame);
    MESSAGE(SelectGrenade);
}

void VantarsGrenadeItem::OnCreate() { shop::BindTap(*this, butt, &VantarsGrenadeItem::SelectGrenade); }

void VantarsGrenadeItem::SetGrenade(const std::string& newName, int id, std::shared_ptr<Sprite> grePic,
                                    int grenadePrice) {
    // Kept as a number because the menu needs it on a tap; the text below is only for display.
    priceInt = grenadePrice;
    if (label) label->SetText(GetTranslate::ByCode(newName));
    grenId = id;
    // The picture is moved out of the parameter, so grePic must not be used after this line.
    if (grenImage) grenImage->sprite = std::move(grePic);
    if (price) price->SetText(std::to_string(grenadePrice));
}

void VantarsGrenadeItem::SelectGrenade() {
    shop::HighlightAlone(*this);
    // Without a menu the entry still lights up, but nothing is offered.
    if (VantarsShelterMenu* menu = shelterMenu.Get()) menu->PrepareToBuyGrenade(grenId, priceInt, &object());
}

}  // namespace game
