#pragma once
#include "engine/core/Maths.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "level/common/Game.h"

namespace game {

/// Lets an enemy's head follow the player while the player is in front of it.
class EnemyHeadTracker : public Component {
public:
    Ref<Object> head;
    Ref<Object> headTarget;
    Quat lastHeadRotation{1, 0, 0, 0};
    float headAngle = 0;  // degrees

    void OnCreate() override;
    void OnLateFrame() override;
};

}  // namespace game
