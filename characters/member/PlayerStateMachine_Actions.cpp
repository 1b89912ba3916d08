// What a member does for the level and its action points: scripted clips
// that take control for a while, long actions an action point waits on,
// objects picked up and put down, slow turns, and the action button.
#include "characters/ai/CharacterAI.h"
#include "characters/member/AnimationController.h"
#include "characters/member/MotorMotionInput.h"
#include "characters/member/PlayerDamageReciever.h"
#include "characters/member/PlayerStateMachine.h"
#include "characters/weapons/WeaponController.h"
#include "engine/physics/CharacterMotor.h"
#include "engine/scene/Time.h"

namespace game {

namespace {

constexpr float kExternalFollowRate = 5;  // per second
constexpr float kPickUpSettleSeconds = 0.3f;
constexpr float kCarrySpeed = 3;  // metres per second while holding an object
constexpr const char* kPickUpClip = "RickPickUp";

/// Keeps the member's own pitch and roll, takes the yaw of `toward`.
Quat WithYawOf(const Object& member, Quat toward) {
    Vec3 own = member.eulerAngles();
    Vec3 target = math::EulerAngles(toward);
    return math::Euler(own.x, target.y, own.z);
}

}  // namespace

void PlayerStateMachine::RotateToOverTime(Quat rot, float time) {
    rotationTimer.Reset();
    rotationTime = time;
    rotationTarget = rot;
    needRotation = true;
}

void PlayerStateMachine::RotatingOvetTime() {
    float t = rotationTimer.Seconds();
    if (t >= rotationTime) {
        needRotation = false;
        return;
    }
    Quat q = math::Slerp(object().rotation(), rotationTarget, t / rotationTime);
    object().SetRotation(WithYawOf(object(), q));
}

void PlayerStateMachine::PlaceRelativeExternal(Object* external, bool position, bool rotation) {
    externalTransform = external;
    updateExternalPosition = position;
    updateExternalRotation = rotation;
}

void PlayerStateMachine::ExternalPositionChange() {
    if (!externalTransform) return StopExternalPositionChange();
    float k = Time::delta * kExternalFollowRate;
    if (updateExternalPosition) object().SetPosition(glm::mix(object().position(), externalTransform->position(), k));
    if (updateExternalRotation) {
        Quat q = math::Slerp(object().rotation(), externalTransform->rotation(), k);
        object().SetRotation(WithYawOf(object(), q));
    }
}

void PlayerStateMachine::StopExternalPositionChange() {
    updateExternalPosition = false;
    updateExternalRotation = false;
    externalTransform.Reset();
}

void PlayerStateMachine::CancelPendingEnd() { CancelCalls(ACTION(SendToEndAction)); }

void PlayerStateMachine::BeginExternalAction(const ClipPtr& ani, float time, std::optional<float> fadeTime,
                                             Object* caller, bool hideWeapon) {
    if (charAI) charAI->StopDuringAction();
    LockState();
    SetMotorControl(false);
    ShowCurrentWeapon(!hideWeapon);
    if (aniCont) {
        if (fadeTime)
            aniCont->AnimateAction(ani, *fadeTime);
        else
            aniCont->AnimateAction(ani);
    }
    externalCaller = caller;
    CancelPendingEnd();
    CallAfter(time, ACTION(SendToEndAction));
}

void PlayerStateMachine::ExternalAction(const ClipPtr& ani, float time, float fadeTime, Object* caller,
                                        bool hideWeapon) {
    if (!lockedState) BeginExternalAction(ani, time, fadeTime, caller, hideWeapon);
}

void PlayerStateMachine::ExternalAction(const ClipPtr& ani, float time, Object* caller, bool hideWeapon) {
    if (!lockedState) BeginExternalAction(ani, time, std::nullopt, caller, hideWeapon);
}

void PlayerStateMachine::ExternalActionForced(const ClipPtr& ani, float time, float fadeTime, Object* caller,
                                              bool hideWeapon) {
    BeginExternalAction(ani, time, fadeTime, caller, hideWeapon);
}

void PlayerStateMachine::ExternalActionForced(const ClipPtr& ani, float time, Object* caller, bool hideWeapon) {
    BeginExternalAction(ani, time, std::nullopt, caller, hideWeapon);
}

void PlayerStateMachine::SendToEndAction() {
    if (!externalCaller) return;
    externalCaller->SendMessage("EndAction");
    UnlockState();
}

void PlayerStateMachine::EndExternalAction(bool hideWeapon) {
    if (charAI) charAI->ResumeFromAction();
    // Every caller passes true, which shows the weapon again.
    ShowCurrentWeapon(hideWeapon);
    SetMotorControl(true);
    externalCaller.Reset();
    UnlockState();
}

void PlayerStateMachine::StartLongAction(ClipPtr aniclip, float actionTime, Object* caller, bool hideWeapon,
                                         bool lockState) {
    if (lockedState) return;
    if (lockState) LockState();
    if (controlledByPlayer) SetMotorControl(false);
    ShowCurrentWeapon(!hideWeapon);
    if (aniCont) aniCont->AnimateAction(aniclip);
    actionAni = std::move(aniclip);
    externalCaller = caller;
    CancelPendingEnd();
    actionTimer.Reset();
    newActionTime = actionTime;
    semiLockedState = true;
    currentAction = ACTION(MakingLongAction);
}

void PlayerStateMachine::StartLongAction(ClipPtr aniclip, float actionTime, Object* caller, bool hideWeapon) {
    StartLongAction(std::move(aniclip), actionTime, caller, hideWeapon, false);
}

void PlayerStateMachine::MakingLongAction() {
    if (actionTimer.Seconds() > newActionTime) CancelLongAction();
}

// An action point may cancel a quick or refused action, which left no clip
// or no caller behind: the step of whichever is empty is skipped.
void PlayerStateMachine::CancelLongAction() {
    if (aniCont && actionAni) aniCont->StopActionAnimation(actionAni);
    if (controlledByPlayer) SetMotorControl(true);
    ShowCurrentWeapon(true);
    semiLockedState = false;
    // The step is class-wide: another member's newer long action may own it
    // now, and must run on to its own end.
    Handle stepOwner = currentAction.get().Owner();
    if (!stepOwner || stepOwner == GetHandle()) currentAction = WaitAction();
    if (externalCaller) externalCaller->SendMessage("EndAction");
}

void PlayerStateMachine::StartPickObject(ClipPtr aniclip) {
    ShowCurrentWeapon(false);
    LockState();
    SetMotorControl(false);
    float length = aniclip ? aniclip->length : 0;
    if (aniCont) aniCont->SetPickUpAnimation(std::move(aniclip));
    CallAfter(length, ACTION(HoldObject));
    SetSpeed(kCarrySpeed);
    semiLockedState = true;
}

// Still locked: the member walks, but actions, aiming, fire, reload and
// weapon switching stay refused while it carries the object.
void PlayerStateMachine::HoldObject() {
    SetMotorControl(true);
    if (aniCont) aniCont->SetOnlyHoldAnimation();
}

void PlayerStateMachine::StartPutDownObject(ClipPtr aniclip) {
    SetSpeed(maxRunSpeed);
    LockState();
    SetMotorControl(false);
    CallAfter(aniclip ? aniclip->length : 0, ACTION(ReleaseObject));
    if (aniCont) aniCont->PutDownAnimation(std::move(aniclip));
}

void PlayerStateMachine::ReleaseObject() {
    ShowCurrentWeapon(true);
    if (aniCont) aniCont->BlendOutHoldAnimation();
    SetMotorControl(true);
    UnlockState();
    semiLockedState = false;
}

// The motor would otherwise keep its last wanted direction and run on
// unsteered through a door camera or cutscene.
void PlayerStateMachine::DisablePlayerAndCameraControl() {
    if (motion) {
        motion->SetEnabled(false);
        if (CharacterMotor* controlled = motion->motor.Get()) controlled->inputMoveDirection = Vec3(0);
    }
}

void PlayerStateMachine::EnablePlayerAndCameraControl() {
    if (motion) motion->SetEnabled(true);
}

Routine PlayerStateMachine::ActionState() {
    if (!weaponCont) co_return;
    Ref<WeaponController> weapons = weaponCont;
    if (lockedState || aimed) {
        if (!weapons->allowSearching && weapons->action == ACTION_OF(weapons, UseAction)) {
            Action use = weapons->action;
            use();
        }
        co_return;
    }
    auto isPickUp = [&] {
        return weapons->action == ACTION_OF(weapons, AddWeapon) || weapons->action == ACTION_OF(weapons, ReplaceWeapon);
    };
    if (isPickUp()) {
        LockState();
        SetMotorControl(false);
        if (aniCont) aniCont->AnimatePickUp();
        co_await Seconds(aniCont ? aniCont->ClipLength(kPickUpClip) : 0);
        if (!weapons) co_return;
        // The search may have moved on during the clip; a grenade aim now
        // would leave the gun hidden with nothing to release.
        if (isPickUp()) {
            Action take = weapons->action;
            take();
        }
        if (aniCont) aniCont->EndPickUp();
        co_await Seconds(kPickUpSettleSeconds);
        UnlockState();
        if (!(damage && damage->dead)) SetMotorControl(true);
        co_return;
    }
    if (weapons->action == ACTION_OF(weapons, UseAction) || weapons->action == ACTION_OF(weapons, AimGrenade)) {
        Action run = weapons->action;
        run();
    }
}

}  // namespace game
