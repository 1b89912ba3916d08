/*
 * Moves a gunner from watching the player to holding his gun. Until the call, OnLateFrame turns
 * his head; StartHold then plays the take clip and starts a timer, which OnFrame checks through
 * CheckHold until the hold clip can follow. StartHold is also a message of its own, which takes up
 * the gun without calling the chain.
 */
#include "missions/characters/MachinegunAction.h"

#include "engine/animation/Animation.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/Time.h"
#include "missions/characters/HeadTracking.h"

namespace game {

COMPONENT(MachinegunAction, ProtoMissionTrigger) {
    FIELD(activateMissionTrigger);
    FIELD(head);
    MESSAGE(MakeAction);
    MESSAGE(StartHold);
}

void MachinegunAction::OnCreate() {
    thisAni = object().GetComponentInChildren<eng::Animation>();
    headTarget = HeadTracking::FindTarget();
    if (head) lastHeadRotation = head->rotation();
}

void MachinegunAction::MakeAction() {
    StartHold();
    // The chain goes on as the take clip starts, not when the hold begins.
    if (activateMissionTrigger) activateMissionTrigger->MakeAction();
}

void MachinegunAction::StartHold() {
    checkHoldTime = true;
    if (thisAni) thisAni->Play(kTakeClip);
    // Hands on the gun: he looks where it points from now on.
    headTarget = nullptr;
    holdTimer.Reset();
}

void MachinegunAction::CheckHold() {
    auto* take = thisAni ? thisAni->GetState(kTakeClip) : nullptr;
    // Without an animation or a take clip the length counts as 0, so the hold follows as soon as
    // the timer has moved.
    const float takeSeconds = take ? take->length() : 0;
    if (holdTimer.Seconds() <= takeSeconds) return;
    checkHoldTime = false;
    if (thisAni) thisAni->Play(kHoldClip);
}

void MachinegunAction::OnFrame() {
    if (checkHoldTime) CheckHold();
}

void MachinegunAction::OnLateFrame() {
    // Does nothing once StartHold has cleared headTarget.
    HeadTracking::Track(object(), head, headTarget, lastHeadRotation, headAngle, HeadTracking::kGuard, Time::delta);
}

}  // namespace game
