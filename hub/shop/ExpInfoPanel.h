#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "level/common/Game.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace game {

/// The terminal's wallet and level panel: regular and premium balances, and
/// the level and experience of the character shown in the shop.
class ExpInfoPanel : public Component {
public:
    Ref<Text> cache;
    Ref<Text> prem;
    Ref<Text> lvl;
    Ref<Image> expBar;
    int currExp = 0;
    int currCache = 0;
    int currPrem = 0;

    void OnCreate() override;
    virtual void LoadStats();
    virtual void LoadLevelData();
};

}  // namespace game
