#pragma once
#include "engine/core/Maths.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "level/common/Game.h"

#include <memory>

namespace eng {
class Button;
class Image;
class Text;
struct Sprite;
}  // namespace eng

namespace game {

class VantarsShelterMenu;

/// The grenade slot of the weapon panel: the carried type and how many.
class VantarsGrenadeSlot : public Component {
public:
    Ref<Text> label;
    Ref<Button> butt;
    Ref<Image> grenadePic;
    std::shared_ptr<Sprite> emptyPic;
    int currentGrenadeId = 0;
    Ref<Object> amountPanel;
    Ref<Text> amountText;
    Ref<VantarsShelterMenu> shelterMenu;
    Color standardColor = Color::White();
    Color selectedColor = Color::White();
    Ref<Image> slotType;
    void OnCreate() override;
    /// Type 0 or no grenades shows the empty slot.
    virtual void SetGrenade(int grenadeId, int amount);
    virtual void SetSelected(bool val);
    virtual void SelectSlot();
};

}  // namespace game
