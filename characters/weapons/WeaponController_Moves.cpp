// The member's moves besides the guns: the knife stab, the hand grenade's
// aim and throw, the health pack's recharge and the noise of running feet.
#include "characters/ai/CharacterAI.h"
#include "characters/member/AnimationController.h"
#include "characters/member/MotorMotionInput.h"
#include "characters/member/PlayerDamageReciever.h"
#include "characters/member/PlayerStateMachine.h"
#include "characters/weapons/Grenade.h"
#include "characters/weapons/WeaponController.h"
#include "enemies/base/ProtoEnemy.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "level/gui/InGameGUI.h"

#include <algorithm>
#include <optional>

namespace game {

namespace {

constexpr float kStabReach = 1.5f;
constexpr float kStabEyeHeight = 1;
constexpr float kStabTurnSeconds = 0.5f;
constexpr float kBackStabAngle = 120;

constexpr float kGrenadeLifeSeconds = 7;
constexpr float kGrenadeLift = 0.3f;
constexpr float kPlayerThrowStrength = 10;
constexpr float kGrenadeHandBackSeconds = 0.5f;

constexpr float kStepNoiseSpeed = 3;  // m/s; running faster than this is heard
constexpr float kStepNoisePanic = 0.5f;

}  // namespace

bool WeaponController::FoundEnemyToStab() {
    Vec3 here = object().position();
    auto near = Physics::OverlapSphere(here, kStabReach, kLiveEnemyRootMask);
    if (near.empty()) {
        enemy.Reset();
        return false;
    }
    Vec3 eye(0, kStabEyeHeight, 0);
    Object* first = nullptr;
    for (Collider* collider : near) {
        // A live root without an enemy brain (a turret, say) takes no knife.
        auto* proto = collider->GetComponent<ProtoEnemy>();
        if (!proto || !proto->canBeStabbed) continue;
        if (Physics::Linecast(here + eye, collider->object().position() + eye, Layers::kLevelMask)) continue;
        first = &collider->object();
        break;
    }
    if (!first || first->tag == object().tag || first->tag == "Swat") return false;
    enemy = first;
    return true;
}

void WeaponController::StabEnemy() {
    // A refused stab must not reach the enemy either: it would die to a knife never drawn.
    if (!enemy || !state || !state->IsFree()) return;
    auto* proto = enemy->GetComponent<ProtoEnemy>();
    if (!proto) return;
    // Not flattened: an enemy above or below the member reads a little more
    // from the side, which moves the back-stab angle near its limit.
    Vec3 toEnemy = enemy->position() - object().position();
    // The member turns to the enemy first, also when the stab is then refused;
    // the turn takes only the yaw of the direction.
    state->RotateToOverTime(math::LookRotation(toEnemy), kStabTurnSeconds);
    bool fromBehind = math::Angle(enemy->forward(), toEnemy) <= kBackStabAngle;
    // One resisted try from the front per enemy, and none while weak or just reloaded.
    bool resisted = !fromBehind && meleeId < proto->meleeResistanceLevel;
    bool critical = state->damage && state->damage->criticalDamageMode;
    bool triedThisOne = lastProtoEn.Get() == proto && stabWasUnsuccessful;
    if (resisted && (critical || triedThisOne || JustReloaded())) return;
    stabWasUnsuccessful = resisted;
    lastProtoEn = proto;
    // The enemy supplies the matching stab clips and decides what a resisted stab does.
    // Without a clip the member keeps its own stab and its length.
    AnimationController* animation = state->aniCont.Get();
    if (fromBehind) {
        ClipPtr clip = proto->ReturnBackstabAnimation(meleeId);
        if (animation) animation->SetBackStabAnimation(clip);
        state->BackMeleeAttack();
    } else {
        ClipPtr clip = proto->ReturnFrontstabAnimation(meleeId);
        if (animation) animation->SetFrontStabAnimation(clip);
        state->FrontMeleeAttack();
    }
    enemy->SendMessage(fromBehind ? "BackStab" : "FrontStab", Value(&object()));
}

namespace {
Object* WeaponInHand(WeaponController& c) {
    int slot = c.currentWeapon;
    return slot >= 0 && slot < static_cast<int>(c.weapons.size()) ? c.weapons[slot].Get() : nullptr;
}
}  // namespace

void WeaponController::AimGrenade() {
    if (grenadeTransform) grenadeTransform->SetActive(true);
    if (Object* weapon = WeaponInHand(*this)) weapon->SetActive(false);
    if (state && state->aniCont) state->aniCont->AnimateGrenadeAim();
}

void WeaponController::ThrowGrenade() {
    // The hand goes back to the gun whatever happens to the throw.
    CallAfter(kGrenadeHandBackSeconds, ACTION(EndThrowGrenade));
    std::optional<Vec3> impulse = ThrowImpulse();
    if (!impulse || grenades <= 0) return;
    grenades--;
    if (IsControlled() && state->inGameGui) state->inGameGui->SetGrenadeGui(grenades);
    if (!grenade || !handTransform) return;
    Object* thrown = World::Get().Instantiate(*grenade, handTransform->position(), math::kIdentityRotation);
    World::Get().Destroy(thrown, kGrenadeLifeSeconds);
    grenadeScript = thrown->GetComponent<Grenade>();
    if (!grenadeScript) {
        Log::Error("{}: \"{}\" has no Grenade to throw", object().Path(), grenade.path());
        return;
    }
    grenadeScript->Throw(*impulse);
}

std::optional<Vec3> WeaponController::ThrowImpulse() const {
    if (IsControlled()) {
        Object* holder = MotorMotionInput::cameraHolder.get().Get();
        Vec3 ahead = holder ? holder->forward() : object().forward();
        return (ahead + Vec3(0, kGrenadeLift, 0)) * kPlayerThrowStrength;
    }
    // A bot throws as far as its target; with the target gone there is nothing to throw at.
    if (!charAI || !charAI->targetObject) return std::nullopt;
    float distance = glm::distance(object().position(), charAI->targetObject->position());
    return (object().forward() + Vec3(0, kGrenadeLift, 0)) * distance;
}

void WeaponController::EndThrowGrenade() {
    if (grenadeTransform) grenadeTransform->SetActive(false);
    bool dead = state && state->damage && state->damage->dead;
    if (Object* weapon = WeaponInHand(*this); weapon && !dead) weapon->SetActive(true);
}

void WeaponController::UseHealthPack() {
    if (updateHp || !state || state->lockedState) return;
    if (state->damage && state->damage->health >= 100) return;
    state->StartHealing();
    healthPackTimer.Reset();
    healthPackAmount = 0;
    updateHp = true;
}

void WeaponController::UpdateHealthpack() {
    float elapsed = healthPackTimer.Seconds();
    healthPackAmount = std::clamp(elapsed / healthpackRestoreTime, 0.0f, 1.0f);
    if (IsControlled() && state->inGameGui) state->inGameGui->UpdateHealthPackValue(healthPackAmount);
    if (elapsed > healthpackRestoreTime) updateHp = false;
}

void WeaponController::StepLoud() {
    float speed = state && state->aniCont ? glm::length(state->aniCont->horizontalVelocity) : 0.0f;
    if (speed > kStepNoiseSpeed) LoudSphere(speed, kStepNoisePanic);
    stepTimer.Reset();
}

}  // namespace game
