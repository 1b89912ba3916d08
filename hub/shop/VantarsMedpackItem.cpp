/*
 * Fills one medpack row with name, picture and price, and highlights that row when it is tapped.
 * SetMedpack stores the values, while the tap bound in OnCreate ends in the shared highlight
 * helper and starts no purchase.
 */
#include "hub/shop/VantarsMedpackItem.h"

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

COMPONENT(VantarsMedpackItem, Component) {
    FIELD(label);
    FIELD(butt);
    FIELD(price);
    FIELD(priceInt);
    FIELD(medId);
    FIELD(medImage);
    FIELD(shelterMenu);
    FIELD(frame);
    MESSAGE(SelectMedpack);
}

void VantarsMedpackItem::OnCreate() { shop::BindTap(*this, butt, &VantarsMedpackItem::SelectMedpack); }

// The name is shown as given, with no translation lookup, and a price of 50 reads "$50". Id and
// price are stored even where a widget is unset.
void VantarsMedpackItem::SetMedpack(const std::string& newName, int id, std::shared_ptr<Sprite> medPic,
                                    int medpackPrice) {
    priceInt = medpackPrice;
    if (label) label->SetText(newName);
    medId = id;
    if (medImage) medImage->sprite = std::move(medPic);
    if (price) price->SetText("$" + std::to_string(medpackPrice));
}

void VantarsMedpackItem::SelectMedpack() { shop::HighlightAlone(*this); }

}  // namespace game
