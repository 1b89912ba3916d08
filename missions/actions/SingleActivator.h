#pragma once
#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "level/common/Game.h"

namespace game {

class PlayerStateMachine;
class WeaponController;

/// An action point by itself: the member who presses plays a clip, the
/// target is told "Activate" as the clip starts, and the point is spent.
class SingleActivator : public Component {
public:
    /// Must answer "Activate"; a target without a receiver is reported.
    Ref<Object> targetObject;
    ClipPtr actionAnimation;
    Ref<WeaponController> weaponController;

    virtual void StartAction(Object* owner);
    virtual void EndAction();

private:
    Ref<PlayerStateMachine> state_;
};

}  // namespace game
