/*
 * Finds an animated object by a physics overlap, plays clips on it and passes the action along the
 * chain. The search runs at start and again on an action while nothing is found, so a late
 * neighbour is still picked up.
 */
#include "missions/actions/PlayAnimationAction.h"

#include "engine/animation/Animation.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Reflection.h"
#include "missions/actions/DefaultClip.h"

namespace game {

COMPONENT(PlayAnimationAction, ProtoMissionTrigger) {
    FIELD(searchRadius);
    FIELD(specificAnimation);
    FIELD(revertAnimation);
    FIELD(makeActionOnRevert);
    FIELD(activateMissionTrigger);
}

void PlayAnimationAction::OnStart() { SearchAnimation(); }

void PlayAnimationAction::SearchAnimation() {
    // The first hit with an Animation on the collider's own object wins, which need not be the
    // nearest; searchRadius should therefore reach only the intended object.
    for (Collider* near : Physics::OverlapSphere(object().position(), searchRadius)) {
        if (auto* animation = near->object().GetComponent<Animation>()) {
            thisAnimation = animation;
            return;
        }
    }
}

void PlayAnimationAction::MakeAction() {
    if (!thisAnimation) SearchAnimation();
    default_clip::PlayFromStart(thisAnimation.Get(), specificAnimation);
    // The chain goes on at once, without waiting for the clip to end.
    if (activateMissionTrigger) activateMissionTrigger->MakeAction();
}

void PlayAnimationAction::RevertAction() {
    if (!thisAnimation) SearchAnimation();
    if (revertAnimation.empty())
        Log::Info("{} have no revert animation set", object().name);
    else if (thisAnimation)
        thisAnimation->Play(revertAnimation);
    // This sends the chain forward, not back, and does so even when no revert clip was played.
    if (makeActionOnRevert && activateMissionTrigger) activateMissionTrigger->MakeAction();
}

}  // namespace game
