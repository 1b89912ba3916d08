#pragma once
#include "engine/scene/Component.h"
#include "level/common/Game.h"

namespace game {

/// Drops its object onto the level floor below it when the level starts; with
/// no floor within reach the object is sent out of the playable space.
class LookForFloor : public Component {
public:
    static constexpr float kReach = 5;         // metres straight down
    static constexpr float kOutOfPlay = -100;  // height given when no floor is found

    void OnStart() override;
};

}  // namespace game
