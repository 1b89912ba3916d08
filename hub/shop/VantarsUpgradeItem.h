#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "level/common/Game.h"

#include <string>
#include <vector>

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace game {

class VantarsShelterMenu;

/// One team upgrade of the upgrade panel: its level bar and the price of the
/// next level in upgrade points; a tap buys that level.
class VantarsUpgradeItem : public Component {
public:
    Ref<Text> label;
    Ref<Button> butt;
    Ref<Text> price;
    /// One of "TeamHealth", "TeamAmmo", "TeamRevive" in content.
    std::string upgradeId = "Protection";
    int currentLevel = 0;
    Ref<VantarsShelterMenu> shelterMenu;
    std::vector<std::string> skillData;  // the upgrade's row, cell 0 its id
    Ref<Image> levelImage;
    int priceInt = 0;
    std::string skillValue;
    void OnCreate() override;
    void OnEnable() override;
    virtual void LoadSkillLevel();
    virtual void Upgrade();
};

}  // namespace game
