#pragma once
#include "engine/core/Maths.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "level/common/Game.h"

#include <memory>
#include <string>

namespace eng {
class Button;
class Image;
class Text;
struct Sprite;
}  // namespace eng

namespace game {

/// The buy button of the weapon and skin panels: shows what a press would do
/// (buy, unlock a blueprint, equip) and whether it can be pressed at all.
class BuyButton : public Component {
public:
    Ref<Image> priceIcon;
    Ref<Text> priceText;
    Ref<Text> label;
    Ref<Image> ownImage;
    Ref<Button> button;
    std::shared_ptr<Sprite> regular;
    Color regularColor = Color::White();
    std::shared_ptr<Sprite> prem;
    Color premColor = Color::White();
    std::string regularTextCode = "WEAPONBUY";
    std::string premTextCode = "WEAPONUNLOCK";
    std::string equipTextCode = "WEAPONEQUIP";
    std::string equippedTextCode = "WEAPONEQUIPPED";

    /// A price in regular currency.
    virtual void SetRegular(int price);
    /// A price in premium currency (a blueprint, a premium skin).
    virtual void SetPrem(int price);
    virtual void SetEquip();
    virtual void SetInactive();
    virtual void SetEquipped();
    /// Owned and worn already: nothing left to do.
    virtual void SetInactiveEquip();

    bool IsUsable() const;

private:
    void Show(const Color* ownColor, const std::string* price, const std::string& labelText, bool usable,
              const std::shared_ptr<Sprite>* icon);
};

}  // namespace game
