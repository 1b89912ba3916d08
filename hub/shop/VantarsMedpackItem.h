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

/// One medpack of a medpack list; a tap only highlights it.
class VantarsMedpackItem : public Component {
public:
    Ref<Text> label;
    Ref<Button> butt;
    Ref<Text> price;
    int priceInt = 0;
    int medId = 0;
    Ref<Image> medImage;
    Ref<VantarsShelterMenu> shelterMenu;
    Ref<Image> frame;
    void OnCreate() override;
    virtual void SetMedpack(const std::string& newName, int id, std::shared_ptr<Sprite> medPic, int medpackPrice);
    virtual void SelectMedpack();
};

}  // namespace game
