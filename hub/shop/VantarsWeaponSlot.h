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

/// One of the four weapon slots of a character (knife, default, primary,
/// secondary); a tap lists the weapons for that slot.
class VantarsWeaponSlot : public Component {
public:
    Ref<Text> label;
    Ref<Button> butt;
    Ref<Image> weaponPic;
    std::shared_ptr<Sprite> emptyPic;
    int currentWeaponId = 0;
    int slotId = 0;
    Ref<VantarsShelterMenu> shelterMenu;
    Ref<Text> ammoText;
    Ref<Object> ammoPanel;
    Color standardColor = Color::White();
    Color selectedColor = Color::White();
    Ref<Image> slotType;
    void OnCreate() override;
    /// -1 shows the empty slot.
    virtual void SetWeapon(int weaponId, int charId);
    virtual void SetSelected(bool val);
    virtual void SelectSlot();
};

}  // namespace game
