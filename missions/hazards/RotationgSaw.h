#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "level/common/Game.h"

namespace game {

/// A slowly turning blade that kills whatever touches it: a team member
/// falls with its death animation, an enemy dies through its root.
class RotationgSaw : public Component {
public:
    Ref<Object> thisTransform;
    float speed = 5;  // degrees per second about its own forward axis

    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider* col) override;
};

}  // namespace game
