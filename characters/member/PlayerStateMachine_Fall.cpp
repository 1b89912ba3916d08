// The fall chain: one step a frame notices a drop, takes control away while
// the member falls, and turns the height of the drop into damage or death.
#include "characters/member/AnimationController.h"
#include "characters/member/PlayerDamageReciever.h"
#include "characters/member/PlayerStateMachine.h"
#include "engine/animation/Animation.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"
#include "level/common/DamageParams.h"

namespace game {

namespace {

constexpr float kProbeLift = 1;  // the ground ray starts this far above the feet
// Ray lengths from that start: ground within 1 m below the feet while watching,
// within 0.5 m while deciding and landing.
constexpr float kDetectProbeLength = 2;
constexpr float kLandProbeLength = 1.5f;
// Vertical speeds in metres per second.
constexpr float kSinkingSpeed = -0.2f;
constexpr float kSettledSpeed = -0.1f;
constexpr float kPreFallSeconds = 0.5f;  // a shorter dip is no fall
constexpr float kSafeDrop = 3;           // metres that cost nothing
constexpr float kDamagePerMetre = 6;     // health points per metre of the whole drop
constexpr float kFatalDamage = 100;
constexpr float kLandingPush = 200;
constexpr float kHitHeight = 1;  // the landing's hit point above the feet
constexpr float kFallClipsFadeOut = 0.2f;

}  // namespace

bool PlayerStateMachine::GroundWithin(float length) {
    Vec3 from = object().position() + Vec3(0, kProbeLift, 0);
    return Physics::Raycast(from, Vec3(0, -1, 0), fallHit, length, Layers::kLevelMask);
}

float PlayerStateMachine::VerticalSpeed() const { return charCont ? charCont->velocity().y : 0.0f; }

void PlayerStateMachine::CheckForFalling() {
    if (GroundWithin(kDetectProbeLength) || VerticalSpeed() >= kSinkingSpeed) return;
    fallTimer.Reset();
    currentAction2 = ACTION(CheckForPreFallTime);
}

void PlayerStateMachine::CheckForPreFallTime() {
    if (GroundWithin(kLandProbeLength) || VerticalSpeed() > kSettledSpeed) return EndFallState(0);
    if (fallTimer.Seconds() > kPreFallSeconds && VerticalSpeed() < kSinkingSpeed) FallState();
}

void PlayerStateMachine::FallState() {
    fallDamage = 0;
    fallPosition = object().position();
    // The falling member's own aim ends; a bot's disaim leaves the player's cross alone.
    if (controlledByPlayer)
        CameraDisaim();
    else
        BotCameraDisaim();
    SetMotorControl(false);
    LockState();
    if (aniCont) aniCont->StartFalling();
    currentAction2 = ACTION(CheckRealFallTime);
}

void PlayerStateMachine::CheckRealFallTime() {
    float drop = fallPosition.y - object().position().y;
    if (drop > kSafeDrop) fallDamage = drop * kDamagePerMetre;
    if (fallDamage > kFatalDamage && aniCont) aniCont->StartFallingToDeath();
    if (!GroundWithin(kLandProbeLength) && VerticalSpeed() <= kSettledSpeed) return;  // still falling
    if (fallDamage < kFatalDamage || !damage) return EndFallState(fallDamage);
    // The chain stays here: the dead member's step stops, and a revive resets it.
    lastVelocity = charCont ? charCont->velocity() : Vec3(0);
    damage->Kill();
    damage->deadByFall = true;
}

void PlayerStateMachine::EndFallState(float idamage) {
    currentAction2 = ACTION(UnlockingFall);
    if (idamage > 0 && damage) {
        Vec3 here = object().position();
        damage->GetDamage(DamageParams(&object(), here + Vec3(0, kHitHeight, 0), kLandingPush, idamage));
    }
    SetMotorControl(false);
    // A landing that killed the member keeps its death clip: no get-up over it.
    if (aniCont && !(damage && damage->dead)) aniCont->StopFalling();
}

void PlayerStateMachine::UnlockingFall() {
    if (fallTimer.Seconds() <= (aniCont ? aniCont->ClipLength("FallEnd") : 0.0f)) return;
    UnlockState();
    SetMotorControl(true);
    currentAction2 = ACTION(CheckForFalling);
}

void PlayerStateMachine::ResetFallChain() {
    currentAction2 = ACTION(CheckForFalling);
    fallDamage = 0;
    if (aniCont && aniCont->thisAnimation) {
        aniCont->thisAnimation->Blend("Falling", 0, kFallClipsFadeOut);
        aniCont->thisAnimation->Blend("FallingToDeath", 0, kFallClipsFadeOut);
    }
}

}  // namespace game
