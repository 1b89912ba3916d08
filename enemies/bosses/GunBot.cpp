/*
 * Adds a gun to the walking bot: aiming, single ray shots, reloading and the additive turn clip.
 * BotAttack enters AimingProcess, which hands over to InAiming once the weapon is up; from there
 * ShootAtTarget decides between a shot, a reload and a return to the chase. The steps share
 * currentAction, lastMoveTimer and attackCount, the shots fired since the last reload.
 */
#include "enemies/bosses/GunBot.h"

#include "enemies/damage/MainDamageReciever.h"
#include "enemies/gunmen/AISoundManager.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/Time.h"
#include "level/common/DamageParams.h"

#include <limits>

namespace game {

COMPONENT(GunBot, SimpleBot) {
    FIELD(aimAnimation);
    FIELD(shootAnimation);
    FIELD(reloadAnimation);
    FIELD(turnAnimation);
    FIELD(attackCount);
    FIELD(canShoot);
    FIELD(disaccuracy);
    FIELD(lastShotTime);
    FIELD(customFireRate);
    FIELD(weaponSound);
    FIELD(lastEulerAnglesY);
}

void GunBot::AddTurnClip() {
    if (!thisAnimation || !turnAnimation) return;
    // The clip is added under a name of its own, by which AimedAnimation and StopAimedAnimation
    // find it.
    AnimationState* state = thisAnimation->AddClip(turnAnimation, kTurnState);
    if (!state) return;
    state->layer = kTurnLayer;
    state->blendMode = AnimationBlendMode::Additive;
}

float GunBot::DistanceToTarget() const {
    // With no target the distance is the largest float, so a range test fails.
    if (!targetObject) return std::numeric_limits<float>::max();
    return glm::distance(object().position(), targetObject->position());
}

Vec3 GunBot::ToTarget() const { return targetObject ? targetObject->position() - object().position() : Vec3(0); }

bool GunBot::RotateToTarget() {
    if (!targetObject) return false;
    Vec3 toTarget = ToTarget();
    // Standing exactly on the target leaves no direction to look in.
    if (glm::length(toTarget) <= 0) return false;
    Quat turned = math::Slerp(object().rotation(), math::LookRotation(toTarget), kAimTurnRate * Time::delta);
    // Only the yaw of the eased turn is used; pitch and roll stay, so a target above or below
    // doesn't tilt the body.
    object().SetRotation(math::WithYaw(object().rotation(), math::EulerAngles(turned).y));
    return false;
}

void GunBot::WalkAnimationController() {
    horizontalVelocity = navAgent ? navAgent->velocity() : Vec3(0);
    float speed = glm::length(horizontalVelocity);
    if (speed <= kMovingThreshold) {
        if (soundManager) soundManager->autoplaySteps = false;
        BlendClip(walkAnimation, 0, kWalkBlendOut);
        return;
    }
    if (thisAnimation && walkAnimation)
        if (AnimationState* walk = thisAnimation->GetState(walkAnimation->name))
            walk->speed = speed / walkSpeed * runAnimationSpeedcorrection;
    BlendClip(walkAnimation, 1, kWalkBlendIn);
    if (soundManager) {
        soundManager->autoplaySteps = true;
        soundManager->stepDelay = stepSoundSync.Evaluate(speed);
        soundManager->volumeChange = speed / kStepVolumeSpeed;
    }
}

void GunBot::BotAttack() { AimWeapon(); }

void GunBot::MainRevive() {
    // Read before Revive, which may change the answer.
    bool wasDead = Dead();
    AssignAnimations();
    if (mainDamageRec) mainDamageRec->Revive();
    EnableAgent(true);
    FindTarget();
    // The pool sends no start message: a bot back from it takes up the chase itself.
    if (wasDead) Follow();
}

void GunBot::AimWeapon() {
    currentAction = ACTION(Wait);
    StopAgent();
    CrossFadeTo(aimAnimation, AimFade());
    lastMoveTimer.Reset();
    currentAction = ACTION(AimingProcess);
}

void GunBot::AimingProcess() {
    RotateToTarget();
    // With a hold of 0.5 and a 2 s aim clip, firing may begin after 1 s.
    if (lastMoveTimer.Seconds() > AimHold() * ClipLength(aimAnimation)) currentAction = ACTION(InAiming);
}

// Returns true only when a shot was fired. Losing view or range, or a spent burst, has already
// changed the action when it returns false; a shot that is merely too early leaves the action as
// it was, to be tried again.
bool GunBot::ShootAtTarget(int burstLength) {
    if (!InStraightView() || !InAttackRadius()) {
        DropAim();
        return false;
    }
    RotateToTarget();
    if (attackCount >= burstLength) {
        Reload();
        return false;
    }
    if (!CanShoot()) return false;
    CrossFadeTo(shootAnimation, 0);
    Fire(ToTarget());
    return true;
}

void GunBot::AimedAnimation() {
    float yaw = object().eulerAngles().y;
    // A yaw change of 0.2 since the last call gives turn 0.4: the clip blends in at weight 0.4 and
    // plays at speed -0.2. The sign sets the direction of play, and a change of 0.5 or more gives
    // full weight.
    float turn = glm::clamp(2 * (yaw - lastEulerAnglesY), -1.0f, 1.0f);
    if (thisAnimation) {
        if (AnimationState* state = thisAnimation->GetState(kTurnState)) state->speed = -0.5f * turn;
        thisAnimation->Blend(kTurnState, std::abs(turn), kTurnFade);
    }
    lastEulerAnglesY = yaw;
}

void GunBot::StopAimedAnimation() {
    if (thisAnimation) thisAnimation->Blend(kTurnState, 0, kTurnFade);
    BlendClip(aimAnimation, 0, kAimOutFade);
}

void GunBot::DropAim() {
    StopAimedAnimation();
    BlendClip(aimAnimation, 0, kAimDropFade);
    BlendClip(shootAnimation, 0, kAimDropFade);
    Follow();
}

// A true result also records the shot's time, so ask only when the shot will surely follow;
// ShootAtTarget makes this its last test.
bool GunBot::CanShoot() {
    float now = static_cast<float>(Time::time);
    canShoot = now - lastShotTime;
    if (canShoot <= customFireRate) return false;
    lastShotTime = now;
    return true;
}

void GunBot::Fire(Vec3 aimDirection) {
    ++attackCount;
    Object& self = object();
    Vec3 origin = self.position() + self.rotation() * Vec3(0, kShotHeight, 0);
    // Side spread is added to the full aim vector. With disaccuracy 0.5 and the target 9 units
    // straight ahead, the ray goes 10 forward and at most 0.5 along each side axis; at 1 unit it
    // is 0.5 in 2.
    Vec3 spread(Random::Range(-disaccuracy, disaccuracy), Random::Range(-disaccuracy, disaccuracy), 1);
    // Not normalised: the spread narrows as the target gets farther.
    Vec3 direction = aimDirection + self.TransformDirection(spread);
    // The ray starts within the bot's own body, so its colliders must be off or it could hit
    // itself.
    TurnCollidersOff();
    RaycastHit hit;
    // Level geometry stops the shot but is sent no damage.
    if (Physics::Raycast(origin, direction, hit, kShotRange, kShotMask) && hit.object() &&
        hit.object()->layer != kLevelLayer) {
        DamageParams shot(&self, hit.point, kShotPush, static_cast<float>(damage));
        hit.object()->SendMessage("GetDamage", Value::Record(shot));
    }
    TurnCollidersOn();
    ShotEffects();
}

void GunBot::PlayShotSound() {
    if (weaponSound && sound) sound->PlayOneShot(weaponSound);
}

void GunBot::Reload() {
    StopAimedAnimation();
    currentAction = ACTION(Wait);
    StopAgent();
    CrossFadeTo(reloadAnimation, kReloadFade);
    lastMoveTimer.Reset();
    currentAction = ACTION(Reloading);
    // Without this reset ShootAtTarget would find the burst spent and reload again.
    attackCount = 0;
}

void GunBot::Reloading() {
    if (lastMoveTimer.Seconds() <= ClipLength(reloadAnimation)) return;
    FindTarget();
    Follow();
}

void GunBot::Flinch() {
    // A hit wakes an idle bot; in any other action it goes on with what it was doing while the
    // flinch plays.
    if (currentAction == ACTION(Idling)) Follow();
    if (!thisAnimation || getHitAnimations.empty()) return;
    for (const ClipPtr& clip : getHitAnimations)
        if (clip) thisAnimation->Blend(clip->name, 0, 0);
    CrossFadeTo(AnyOf(getHitAnimations), kFlinchFade);
    if (soundManager) soundManager->HitSound();
}

}  // namespace game
