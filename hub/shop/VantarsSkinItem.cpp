/*
 * Shows one skin with its name, price and currency icon, and hands it to the shelter menu when
 * tapped. SetSkin must run first, because SelectSkin passes on the price, currency and id stored
 * there. SetOpened later swaps the price text for the translated "opened" caption.
 */
#include "hub/shop/VantarsSkinItem.h"

#include "engine/core/Log.h"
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

COMPONENT(VantarsSkinItem, Component) {
    FIELD(label);
    FIELD(butt);
    FIELD(price);
    FIELD(priceString);
    FIELD(purcType);
    FIELD(skinId);
    FIELD(shelterMenu);
    FIELD(frame);
    FIELD(skinName);
    FIELD(purchaseIcon);
    FIELD(regular);
    FIELD(prem);
    MESSAGE(SelectSkin);
    MESSAGE(SetOpened);
}

namespace {
constexpr const char* kOpenedCode = "OPENED";
constexpr const char* kFree = "0";
constexpr int kPremium = 1;
}  // namespace

void VantarsSkinItem::OnCreate() { shop::BindTap(*this, butt, &VantarsSkinItem::SelectSkin); }

void VantarsSkinItem::SetSkin(const std::string& newName, int id, const std::string& skinPrice, int purchaseType) {
    priceString = skinPrice;
    purcType = purchaseType;
    if (label) label->SetText(GetTranslate::ByCode(newName));
    skinName = newName;
    skinId = id;
    if (purchaseIcon) purchaseIcon->sprite = purchaseType == kPremium ? prem : regular;
    // The price is compared as text, so exactly "0" counts as free and skips the ownership lookup.
    // Otherwise the skin must belong to the character currently chosen in the menu.
    const bool opened = skinPrice == kFree || CharInfo::CheckSkinById(id, VantarsShelterMenu::currentCharater.get());
    if (price) price->SetText(opened ? GetTranslate::ByCode(kOpenedCode) : skinPrice);
}

void VantarsSkinItem::SelectSkin() {
    shop::HighlightAlone(*this);
    if (VantarsShelterMenu* menu = shelterMenu.Get()) menu->PrepareToBuySkin(priceString, purcType, skinId, &object());
    Log::Info("selected skin {}", skinName);
}

// Changes the label alone: priceString keeps the price, and a later tap still passes it to the
// menu.
void VantarsSkinItem::SetOpened() {
    if (price) price->SetText(GetTranslate::ByCode(kOpenedCode));
}

}  // namespace game
