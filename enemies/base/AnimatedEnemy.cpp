/*
 * Gives enemies clip steps that skip a missing animation or clip, and switches for all the body's
 * colliders at once. A missing clip has length 0, so waits timed by ClipLength end almost at once.
 */
#include "enemies/base/AnimatedEnemy.h"

#include "engine/animation/Animation.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"

namespace game {

void AnimatedEnemy::TurnCollidersOff() {
    for (Collider* c : object().GetComponentsInChildren<Collider>(true)) c->SetEnabled(false);
}

void AnimatedEnemy::TurnCollidersOn() {
    // Enables every collider found, including any that was off before TurnCollidersOff.
    for (Collider* c : object().GetComponentsInChildren<Collider>(true)) c->SetEnabled(true);
}

float AnimatedEnemy::ClipLength(const ClipPtr& clip) const { return clip ? clip->length : 0; }

void AnimatedEnemy::CrossFadeTo(const ClipPtr& clip, float seconds) {
    if (thisAnimation && clip) thisAnimation->CrossFade(clip->name, seconds);
}

void AnimatedEnemy::BlendClip(const ClipPtr& clip, float weight, float seconds) {
    if (thisAnimation && clip) thisAnimation->Blend(clip->name, weight, seconds);
}

}  // namespace game
