#pragma once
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

class VantarsShelterMenu;

/// One skin of the skin list: name, price and currency; a tap dresses the
/// preview in it and offers it on the skin panel's buy button.
class VantarsSkinItem : public Component {
public:
    Ref<Text> label;
    Ref<Button> butt;
    Ref<Text> price;
    std::string priceString;
    int purcType = 0;  // 0 regular, 1 premium currency
    int skinId = 0;
    Ref<VantarsShelterMenu> shelterMenu;
    Ref<Image> frame;
    std::string skinName;
    Ref<Image> purchaseIcon;
    std::shared_ptr<Sprite> regular;
    std::shared_ptr<Sprite> prem;
    void OnCreate() override;
    virtual void SetSkin(const std::string& newName, int id, const std::string& skinPrice, int purchaseType);
    virtual void SelectSkin();
    virtual void SetOpened();
};

}  // namespace game
