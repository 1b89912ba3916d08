/*
 * Switches a shop button between its states: two kinds of price, equip, equipped and two that
 * can't be pressed. Each public setter picks texts, colour and icon and passes them to Show, the
 * one place that touches the widgets. Parts a setter leaves out keep what the previous state gave
 * them, so the look can depend on the order of calls.
 */
#include "hub/shop/BuyButton.h"

#include "engine/graphics/Texture.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/text/GetTranslate.h"

namespace game {

COMPONENT(BuyButton, Component) {
    FIELD(priceIcon);
    FIELD(priceText);
    FIELD(label);
    FIELD(ownImage);
    FIELD(button);
    FIELD(regular);
    FIELD(regularColor);
    FIELD(prem);
    FIELD(premColor);
    FIELD(regularTextCode);
    FIELD(premTextCode);
    FIELD(equipTextCode);
    FIELD(equippedTextCode);
}

namespace {
constexpr const char* kOpenedCode = "OPENED";
}

// Each argument left null keeps that part of the button as it is.
void BuyButton::Show(const Color* ownColor, const std::string* price, const std::string& labelText, bool usable,
                     const std::shared_ptr<Sprite>* icon) {
    // Each widget is checked by itself, so a button lacking some parts still updates the rest.
    if (ownColor && ownImage) ownImage->color = *ownColor;
    if (price && priceText) priceText->SetText(*price);
    if (label) label->SetText(labelText);
    if (button) button->interactable = usable;
    if (icon && priceIcon) priceIcon->sprite = *icon;
}

void BuyButton::SetRegular(int price) {
    const std::string text = std::to_string(price);
    Show(&regularColor, &text, GetTranslate::ByCode(regularTextCode), true, &regular);
}

void BuyButton::SetPrem(int price) {
    const std::string text = std::to_string(price);
    Show(&premColor, &text, GetTranslate::ByCode(premTextCode), true, &prem);
}

void BuyButton::SetEquip() {
    // A pointer to an empty string clears the price, where null would leave the old price
    // standing.
    const std::string none;
    Show(&regularColor, &none, GetTranslate::ByCode(equipTextCode), true, nullptr);
}

// Changes just the label and the press state; colour, price and icon stay from the state before.
void BuyButton::SetInactive() { Show(nullptr, nullptr, "", false, nullptr); }

void BuyButton::SetEquipped() {
    const std::string none;
    Show(nullptr, &none, GetTranslate::ByCode(equippedTextCode), false, nullptr);
}

void BuyButton::SetInactiveEquip() {
    // The price field carries a translated word here instead of a number.
    const std::string opened = GetTranslate::ByCode(kOpenedCode);
    Show(nullptr, &opened, GetTranslate::ByCode(equipTextCode), false, nullptr);
}

// Reads the state back from the button itself, so a missing button counts as not usable.
bool BuyButton::IsUsable() const { return button && button->interactable; }

}  // namespace game
