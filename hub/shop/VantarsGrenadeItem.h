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

/// One grenade type of the shop's list; a tap offers it on the buy button.
class VantarsGrenadeItem : public Component {
public:
    Ref<Text> label;
    Ref<Button> butt;
    Ref<Text> price;
    int priceInt = 0;
    int grenId = 0;
    Ref<Image> grenImage;
    Ref<VantarsShelterMenu> shelterMenu;
    Ref<Image> frame;
    void OnCreate() override;
    virtual void SetGrenade(const std::string& newName, int id, std::shared_ptr<Sprite> grePic, int grenadePrice);
    virtual void SelectGrenade();
};

}  // namespace game
