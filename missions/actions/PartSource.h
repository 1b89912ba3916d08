#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "level/common/Game.h"

namespace eng {
class Animation;
}

namespace game {

class LevelControl;

/// The action object of a loot point (a crate, a scrap heap): rolls its
/// parts and money when the scene is made and adds them to the level loot
/// on every action message.
class PartSource : public Component {
public:
    static constexpr int kRegularPerPart = 10;  // regular currency a part is worth
    static constexpr int kPercent = 100;

    int partsToGiveMin = 0;
    int partsToGiveMax = 1;  // exclusive
    int moneyToGiveMin = 0;
    int moneyToGiveMax = 1;  // exclusive
    /// The money stays with a chance of (moneyChance + 1) in 100.
    int moneyChance = 10;

    int parts = 0;
    int money = 0;
    /// Regular currency, premium currency, upgrade points.
    Vec3 cac{0};
    Ref<LevelControl> levelControl;
    Ref<Animation> ani;

    void OnCreate() override;
    virtual void StartAni();
    virtual void MakeAction();
    virtual void CancelAction();
};

}  // namespace game
