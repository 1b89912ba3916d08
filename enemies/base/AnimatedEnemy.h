#pragma once
#include "enemies/base/WalkingEnemy.h"

namespace eng {
class Animation;
}  // namespace eng

namespace game {

/// A walking enemy that plays its clips on an animation of its own (the
/// gunmen leave theirs to their animation driver): guarded clip steps that
/// do nothing without the animation or the clip, and the body's colliders.
class AnimatedEnemy : public WalkingEnemy {
public:
    Ref<Animation> thisAnimation;

    /// Every collider of the body, the root's among them.
    virtual void TurnCollidersOff();
    virtual void TurnCollidersOn();

protected:
    /// Seconds; 0 without a clip.
    float ClipLength(const ClipPtr& clip) const;
    void CrossFadeTo(const ClipPtr& clip, float seconds);
    void BlendClip(const ClipPtr& clip, float weight, float seconds);
};

}  // namespace game
