// The team AI's weapon steps: find an enemy, aim, shoot, stab, change weapons,
// heal and throw grenades.
#include "characters/ai/BotTargets.h"
#include "characters/ai/CharacterAI.h"

#include "characters/member/AnimationController.h"
#include "characters/member/PlayerDamageReciever.h"
#include "characters/member/PlayerStateMachine.h"
#include "characters/sound/SoundManager.h"
#include "characters/weapons/ProtoWeapon.h"
#include "characters/weapons/WeaponController.h"
#include "enemies/base/ProtoEnemy.h"
#include "enemies/damage/MainDamageReciever.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace game {

namespace {
constexpr float kSearchAngle = 180;  // degrees either side of forward
constexpr float kFireAngle = 90;
constexpr float kTargetHeight = 1.2f;  // shots go this far above the target's feet
constexpr float kAimFollowRate = 5;    // share of the way to the target per second
constexpr float kTurnRate = 10;
// A grenade goes only at a strong enemy at a middle distance, once in a while.
constexpr float kGrenadeWorthyHealth = 200;
constexpr float kGrenadeNearest = 5, kGrenadeFarthest = 14;  // metres
constexpr float kGrenadeInterval = 10;                       // seconds
constexpr float kGrenadeAimSeconds = 1, kGrenadeEndSeconds = 1;
constexpr float kStabReach = 1.5f;  // metres
constexpr float kLowHealth = 10;
constexpr float kShotgunScoreFactor = 5;  // a shotgun's pellets count five times

/// The pool a weapon kind draws from, or none.
const int* PoolOf(const WeaponController& weapons, bulletTypes kind) {
    switch (kind) {
        case bulletTypes::pistol: return &weapons.mm42;
        case bulletTypes::shotgun: return &weapons.shells;
        case bulletTypes::rifle: return &weapons.bullets;
        case bulletTypes::subGrenades: return &weapons.subGrenades;
        default: return nullptr;
    }
}

ProtoWeapon* WeaponIn(const WeaponController& weapons, int slot) {
    if (slot < 0 || slot >= static_cast<int>(weapons.weapons.size()) || !weapons.weapons[slot]) return nullptr;
    return weapons.weapons[slot]->GetComponent<ProtoWeapon>();
}

/// A gun a bot may pick to shoot with: the knife is for stabs alone, whatever
/// its template says of its kind and rate.
ProtoWeapon* GunIn(const WeaponController& weapons, int slot) {
    if (slot == WeaponController::kKnifeSlot) return nullptr;
    ProtoWeapon* gun = WeaponIn(weapons, slot);
    return gun && gun->bulletType != bulletTypes::melee ? gun : nullptr;
}

/// Targets without an enemy health record are never worth a grenade.
float DefaultHealthOf(const Object& target) {
    auto* record = target.GetComponent<MainDamageReciever>();
    return record ? record->defaultHealth : 0;
}

/// Targets without an enemy brain are never stabbed.
bool Stabbable(const Object& target, int knifeLevel) {
    auto* brain = target.GetComponent<ProtoEnemy>();
    return brain && brain->meleeResistanceLevel <= knifeLevel;
}
}  // namespace

// ---------------------------------------------------------------- target tests

bool CharacterAI::InStraightView(float angle) {
    return bot_targets::FindNearestEnemy(object(), viewDistance, angle, enemies, targetObject);
}

bool CharacterAI::InAttackRadius() { return bot_targets::InRange(object(), targetObject, attackDistance); }

bool CharacterAI::InAttackAngle() { return bot_targets::Ahead(object(), targetObject); }

// Without a target the aim point rests just ahead of the member, so the next
// aim turns from where the member looks and not from the world's origin.
bool CharacterAI::RotateToTarget() {
    Vec3 here = object().position();
    if (!targetObject) {
        targetFollowPosition = here + object().forward();
        return false;
    }
    float follow = std::min(kAimFollowRate * Time::delta, 1.0f);
    targetFollowPosition = glm::mix(targetFollowPosition, targetObject->position(), follow);
    if (showDebugTarget && debugTarget) debugTarget->SetPosition(targetFollowPosition);
    Vec3 toAim = targetFollowPosition - here;
    // Straight above or below the member there is no heading to turn to.
    if (glm::length(Vec2(toAim.x, toAim.z)) < 1e-4f) return false;
    // The look keeps its pitch: the chest's aim twist reads it from lookRot.
    lookRot = math::Slerp(object().rotation(), math::LookRotation(toAim), std::min(kTurnRate * Time::delta, 1.0f));
    // Only the turn about the vertical axis reaches the body; the tilt is dropped.
    object().SetRotation(glm::normalize(Quat(lookRot.w, 0, lookRot.y, 0)));
    return false;
}

// ---------------------------------------------------------------- the attack cycle

void CharacterAI::SearchForEnemies() {
    if (InStraightView(kSearchAngle) && InAttackRadius()) {
        bool hasGrenade = state && state->weaponCont && state->weaponCont->grenades >= 1;
        float distance = math::Distance(object().position(), targetObject->position());
        bool throwNow = hasGrenade && DefaultHealthOf(*targetObject) > kGrenadeWorthyHealth &&
                        distance > kGrenadeNearest && distance < kGrenadeFarthest &&
                        lastGrenadeTimer.Seconds() > kGrenadeInterval;
        if (throwNow) {
            ThrowGrenade();
            lastGrenadeTimer.Reset();
        } else {
            SetAttack();
        }
    } else {
        if (state) state->BotCameraDisaim();
        SetRotationUpdate(true);
    }
    if (actionTimer.Seconds() > randomActionTime && state) state->TryToReload();
}

void CharacterAI::SetAttack() {
    if (IsDead() || IsControlled()) return;
    if (InMovementHoldingStep()) RecoverFromHoldingStep();
    SetRotationUpdate(false);
    actionTimer.Reset();
    attackMode = true;
    lastMoveTimer.Reset();
    randomActionTime = Random::Range(0.5f, 1.2f);
    weaponAction = ACTION(SettingAttack);
}

void CharacterAI::SettingAttack() {
    if (state) state->BotAimCamera();
    if (state && state->weaponCont) state->weaponCont->AimWeapon();
    RotateToTarget();
    if (actionTimer.Seconds() > randomActionTime) {
        SetRotationUpdate(false);
        weaponAction = ACTION(SearchAndAttack);
    }
}

void CharacterAI::SearchAndAttack() {
    if (state && state->damage && state->damage->health < kLowHealth) {
        SetRotationUpdate(true);
        if (state->weaponCont && !state->weaponCont->updateHp) HealYourself();
        CloseToThePlayer();
    }
    if (InStraightView(kFireAngle) && InAttackRadius()) {
        BotAttack();
        return;
    }
    randomActionTime = Random::Range(1.5f, 3.0f);
    actionTimer.Reset();
    if (state) state->BotCameraDisaim();
    SetRotationUpdate(true);
    // A heal started this frame runs to its end.
    if (weaponAction != ACTION(Healing)) weaponAction = ACTION(SearchForEnemies);
    attackMode = false;
}

void CharacterAI::BotAttack() {
    if (!state || !state->weaponCont || !targetObject) return;
    WeaponController& weapons = *state->weaponCont;
    if (ProtoWeapon* gun = weapons.currentWeaponScript.Get(); gun && gun->GetAmmoCount() == 0 && gun->bulletsInMag == 0)
        FindWeaponToChange();
    state->BotAimCamera();
    weapons.AimWeapon();
    RotateToTarget();
    state->BotFireState(targetObject->position() + Vec3(0, kTargetHeight, 0) - weaponPosition);
    bool close = math::Distance(object().position(), targetObject->position()) < kStabReach;
    // A heal locks the member, so its stab would be refused, and the stab's
    // step would replace the heal's before the heal had ended.
    if (!close || healing || !Stabbable(*targetObject, meleeLevel)) return;
    actionTimer.Reset();
    weaponAction = ACTION(StabbingAction);
    movementAction = ACTION(Wait);
    StopAgent();
    state->BotCameraDisaim();
    SetRotationUpdate(true);
    state->AimButtonAction();
    attackMode = false;
}

void CharacterAI::StabbingAction() {
    float stabSeconds = state && state->aniCont ? state->aniCont->stabTime : 0;
    if (actionTimer.Seconds() <= stabSeconds) return;
    weaponAction = ACTION(SearchForEnemies);
    Idle();
}

// ---------------------------------------------------------------- weapon choice

void CharacterAI::FindBestWeapon() {
    if (!state || !state->weaponCont) return;
    const WeaponController& weapons = *state->weaponCont;
    float best = 0;
    for (int slot = 0; slot < static_cast<int>(weapons.weapons.size()); ++slot) {
        ProtoWeapon* gun = GunIn(weapons, slot);
        if (!gun || gun->fireRate <= 0) continue;
        float score = (gun->isShotgun ? gun->damage * kShotgunScoreFactor : gun->damage) / gun->fireRate;
        if (score > best) {
            best = score;
            bestWeapon = slot;
        }
    }
}

void CharacterAI::FindWeaponToChange() {
    if (!state || !state->weaponCont) return;
    WeaponController& weapons = *state->weaponCont;
    preferedWeapon = WeaponController::kDefaultSlot;
    for (int slot = 0; slot < static_cast<int>(weapons.weapons.size()); ++slot) {
        ProtoWeapon* gun = GunIn(weapons, slot);
        if (!gun || !gun->allowForBotUse) continue;
        const int* pool = PoolOf(weapons, gun->bulletType);
        if (pool && *pool > 0) {
            preferedWeapon = slot;
            break;
        }
    }
    if (weapons.currentWeapon == preferedWeapon) return;
    actionTimer.Reset();
    state->BotCameraDisaim();
    if (InMovementHoldingStep()) RecoverFromHoldingStep();
    weaponAction = ACTION(ChangeWeapon);
    attackMode = false;
    SetRotationUpdate(true);
    if (state->aniCont) state->aniCont->AnimateWeaponChange();
}

// A delayed call: it may come after the AI was switched off.
void CharacterAI::FindIfWeaponNotAllowed() {
    if (!enabled() || IsControlled() || IsDead() || !state || !state->weaponCont) return;
    ProtoWeapon* gun = GunIn(*state->weaponCont, state->weaponCont->currentWeapon);
    if (!gun || !gun->allowForBotUse) FindWeaponToChange();
}

void CharacterAI::ChangeWeapon() { ChangeWeapon(preferedWeapon); }

void CharacterAI::ChangeWeapon(int id) {
    if (state) state->BotCameraDisaim();
    float changeSeconds = state && state->aniCont ? state->aniCont->weaponChangeTime : 0;
    if (actionTimer.Seconds() <= changeSeconds * 0.5f) return;
    if (InMovementHoldingStep()) RecoverFromHoldingStep();
    if (state && state->weaponCont) state->weaponCont->SelectWeapon(id);
    weaponAction = ACTION(SearchForEnemies);
}

// ---------------------------------------------------------------- healing

void CharacterAI::HealYourself() {
    healing = true;
    ResumeAgent();
    weaponAction = ACTION(Healing);
    if (soundManager) soundManager->PlayRandomHealSound();
    attackMode = false;
    SetRotationUpdate(true);
    actionTimer.Reset();
    if (state && state->weaponCont) state->weaponCont->UseHealthPack();
}

void CharacterAI::Healing() {
    if (state) state->BotCameraDisaim();
    float healSeconds = state && state->aniCont ? state->aniCont->healTime : 0;
    if (actionTimer.Seconds() <= healSeconds) return;
    weaponAction = ACTION(SearchForEnemies);
    healing = false;
}

// ---------------------------------------------------------------- grenades

void CharacterAI::ThrowGrenade() {
    StopAgent();
    movementAction = ACTION(Wait);
    weaponAction = ACTION(ThrowingGrenade);
    SetRotationUpdate(false);
    attackMode = false;
    actionTimer.Reset();
    if (state && state->weaponCont) state->weaponCont->AimGrenade();
}

void CharacterAI::ThrowingGrenade() {
    RotateToTarget();
    if (actionTimer.Seconds() <= kGrenadeAimSeconds && targetObject) return;
    actionTimer.Reset();
    weaponAction = ACTION(EndThrow);
    if (!state) return;
    // The release is refused while aimed: a member still aiming would keep the grenade in hand.
    state->BotCameraDisaim();
    state->GrenadeDisaim();
}

void CharacterAI::EndThrow() {
    if (actionTimer.Seconds() <= kGrenadeEndSeconds) return;
    weaponAction = ACTION(SearchForEnemies);
    Idle();
}

// ---------------------------------------------------------------- calls from the team

void CharacterAI::PlayerNeedHelp() {
    if (attackMode || IsControlled()) return;
    if (weaponAction == ACTION(StabbingAction) || (state && state->semiLockedState)) return;
    CloseToThePlayer();
}

}  // namespace game
