#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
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

/// One weapon of the shop's list: name, picture, price and the level it
/// needs; a tap offers it on the buy button.
class VantarsWeaponItem : public Component {
public:
    Ref<Text> label;
    Ref<Button> butt;
    Ref<Text> price;
    int priceInt = 0;
    int weaponId = 0;
    Ref<Image> weaponImage;
    Ref<VantarsShelterMenu> shelterMenu;
    Ref<Image> frame;
    std::string nameId;
    Ref<Image> lvlPic;
    Ref<Text> lvlText;
    int lvlInt = 0;
    Ref<Object> warningSign;
    void OnCreate() override;
    virtual void SetWeapon(const std::string& newName, int id, std::shared_ptr<Sprite> weaponPic, bool hasBlueprint,
                           int weaponPrice, int weaponLvl);
    /// The warning sign shows while the wallet can't pay for it.
    virtual void SetAvailable(bool val);
    virtual void SelectWeapon();
};

}  // namespace game
