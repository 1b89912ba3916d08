/*
 * Opens or closes a door by playing the character's clip and calling the chain for that direction,
 * with doorIsOpened choosing between them. Apart from that, each late frame turns his head towards
 * the player found at creation.
 */
#include "missions/characters/RirivDoorAction.h"

#include "engine/animation/Animation.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/Time.h"
#include "missions/characters/HeadTracking.h"

namespace game {

COMPONENT(RirivDoorAction, ProtoMissionTrigger) {
    FIELD(thisAni);
    FIELD(thisCollider);
    FIELD(doorIsOpened);
    FIELD(activateMissionTriggerOnOpen);
    FIELD(activateMissionTriggerOnClose);
    FIELD(head);
    MESSAGE(MakeAction);
}

void RirivDoorAction::OnCreate() {
    // References already set are kept; only empty ones are looked up.
    if (!thisAni) thisAni = object().GetComponentInChildren<eng::Animation>();
    if (!thisCollider) thisCollider = GetComponent<eng::Collider>();
    headTarget = HeadTracking::FindTarget();
    if (head) lastHeadRotation = head->rotation();
}

void RirivDoorAction::MakeAction() {
    // The flag is a registered field and is not reset on closing: starting false, three calls
    // open, close and close; starting true, the first call already closes.
    if (!doorIsOpened) {
        if (thisAni) thisAni->Play(kOpenClip);
        if (activateMissionTriggerOnOpen) activateMissionTriggerOnOpen->MakeAction();
        doorIsOpened = true;
        return;
    }
    if (thisAni) thisAni->Play(kCloseClip);
    if (activateMissionTriggerOnClose) activateMissionTriggerOnClose->MakeAction();
}

void RirivDoorAction::OnLateFrame() {
    // Runs in the late step because Track needs the pose the animation has just set; without a
    // head or a target it changes nothing.
    HeadTracking::Track(object(), head, headTarget, lastHeadRotation, headAngle, HeadTracking::kGuard, Time::delta);
}

}  // namespace game
