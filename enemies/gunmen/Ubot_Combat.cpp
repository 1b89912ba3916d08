// The gunman fights: pursuit, aiming and firing, reloading, hiding when
// stuck, and the close-range blow with its noise.
#include "enemies/gunmen/AISoundManager.h"
#include "enemies/gunmen/Ubot.h"
#include "enemies/gunmen/UbotAnimation.h"
#include "enemies/gunmen/UbotWeapon.h"
#include "engine/animation/Animation.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Object.h"
#include "level/common/DamageParams.h"
#include "level/common/Noise.h"
#include "level/queries/AIHelper.h"

namespace game {

// Chases toward destinationPosition, or reloads first when the count is exactly 0. A count of -1
// takes the chase branch, and InAiming reloads it later. Pursuiting calls this again while it sees
// an enemy out of reach, so the agent is sent to the current destination each time.
void Ubot::StartPursuit() {
    if (instantAttackMode) TargetNearestMember(kPursuitSideStep);
    // Cuts the startle clip off at once, since Confusion can lead here before that clip has played
    // out.
    if (aniManager && aniManager->thisAnimation) aniManager->thisAnimation->Blend("HearSound", 0, 0);
    spawnTimer.Reset();
    if (!weaponScript || weaponScript->bulletsLeft != 0) {
        enemyIsWaitingAtPlace = false;
        EnableAgent(true);
        Disaim();
        currentAction = ACTION(Pursuiting);
        SetAgentSpeed(runSpeed);
        Navigate(destinationPosition);
    } else {
        // The turn toward a target may have switched the agent off: without
        // it the brain would stand frozen after the reload.
        EnableAgent(true);
        Disaim();
        ReloadWeapon();
    }
}

// Gun range is tested before the blow, so the blow is tried only when the first test fails. While
// FoundEnemy and LostEnemy are both false, the bot keeps to its present path.
void Ubot::Pursuiting() {
    if (FoundEnemy()) {
        if (AIHelper::ArrivedAtPosition(object().position(), destinationPosition, attackDistance))
            AimWeapon();
        else if (gotCloseAttack && ArrivedAtPosition(kCloseAttackReach))
            MakeCloseAttack();
        else
            StartPursuit();
    } else if (LostEnemy()) {
        if (instantAttackMode)
            StartPursuit();
        else
            CalculateProbablisticVector();
    }
}

void Ubot::AimWeapon() {
    StopAgent();
    if (aniManager) {
        aniManager->AnimateAiming();
        aniManager->currentAnimation = ACTION_OF(aniManager, Aimed);
    }
    lastMoveTimer.Reset();
    currentAction = ACTION(AimingProcess);
}

// Lets the Aim state play before InAiming may fire. Without an animation manager the length counts
// as 0, and the wait ends as soon as any time has passed.
void Ubot::AimingProcess() {
    RotateToTarget();
    float aimLength = aniManager ? aniManager->StateLength("Aim") : 0;
    if (lastMoveTimer.Seconds() > kAimWaitFactor * aimLength) {
        SetAgentSpeed(walkSpeed);
        currentAction = ACTION(InAiming);
    }
}

// Not normalized: its length is the distance from the bot's root to destinationPosition.
Vec3 Ubot::AimDirection() const { return destinationPosition - object().position(); }

// InAiming resets lastMoveTimer on each frame that shows an enemy, so here the timer tells how
// long sight has been lost. The bot holds its aim for kAimHoldSeconds, then searches or chases.
void Ubot::AimWithoutEnemy() {
    if (lastMoveTimer.Seconds() < kAimHoldSeconds)
        RotateToTarget();
    else if (LostEnemy() && !instantAttackMode)
        CalculateProbablisticVector();
    else
        StartPursuit();
}

void Ubot::InAiming() {
    if (!FoundEnemy()) {
        AimWithoutEnemy();
        return;
    }
    lastMoveTimer.Reset();
    if (FartherThan(attackDistance)) {
        StartPursuit();
    } else if (gotCloseAttack && ArrivedAtPosition(kCloseAttackReach)) {
        MakeCloseAttack();
    } else {
        RotateToTarget();
        if (!weaponScript) return;
        // A count of 0 still goes to the gun: the call past an empty magazine leaves -1, and the
        // next pass takes the reload branch.
        if (weaponScript->bulletsLeft >= 0) {
            if (weaponScript->CanShoot()) weaponScript->Fire(AimDirection());
        } else {
            // Disaim lets the agent move again and ReloadWeapon stops it; in the other order the
            // bot would be free to move during the reload.
            Disaim();
            ReloadWeapon();
            lastMoveTimer.Reset();
        }
    }
}

void Ubot::Disaim() {
    SetAgentSpeed(runSpeed);
    if (aniManager) {
        aniManager->AnimateDisaim();
        aniManager->currentAnimation = ACTION_OF(aniManager, Free);
    }
    ResumeAgent();
    if (gotCloseAttack) CancelAttack();
}

void Ubot::ReloadWeapon() {
    StopAgent();
    if (aniManager) aniManager->AnimateReloading();
    if (weaponScript) weaponScript->ReloadAni();
    lastMoveTimer.Reset();
    currentAction = ACTION(Reloading);
}

// Waits until the Reload state has played. A hit that changes currentAction before then leaves
// weaponScript->Reload uncalled.
void Ubot::Reloading() {
    if (lastMoveTimer.Seconds() <= (aniManager ? aniManager->StateLength("Reload") : 0)) return;
    lastMoveTimer.Reset();
    ResumeAgent();
    // Must come before RunOnSound, which in instantAttackMode ends in StartPursuit: a count still
    // at 0 there would begin another reload.
    if (weaponScript) weaponScript->Reload();
    destinationPosition = lastActionPosition;
    RunOnSound();
}

void Ubot::FindSafePlace() {
    if (!patrolPoints || !targetObject) return;
    destinationPosition = AIHelper::FindSafePlace(object(), *targetObject, *patrolPoints);
    Navigate(destinationPosition);
}

void Ubot::FindPlaceToHide() {
    if (TargetGone()) return;
    lastMoveTimer.Reset();
    Disaim();
    FindSafePlace();
    SetTurningData();
    currentAction = ACTION(TurningToPath);
    // TurningToPath resets lastMoveTimer as it hands over, so Hiding counts kHideSeconds from the
    // end of the turn.
    nextAction = ACTION(Hiding);
}

void Ubot::Hiding() {
    if (lastMoveTimer.Seconds() >= kHideSeconds) {
        StartPursuit();
    } else if (ArrivedAtPosition(kHideArrival)) {  // NOLINT(bugprone-branch-clone): TargetGone must come between
        StartPatrol();
    } else if (TargetGone()) {
        // TargetGone has already started a patrol when it returns true. The distance test below
        // relies on this check, as it dereferences targetObject.
        return;
    } else if (glm::distance(targetObject->position(), object().position()) > kHideGiveUp) {
        StartPatrol();
    } else if (FoundEnemy()) {
        FindPlaceToHide();
    }
}

void Ubot::MakeCloseAttack() {
    if (navAgent) navAgent->Stop();
    // Makes HearSound ignore noises during the blow; MakingCloseAttack clears it once the clip's
    // time is up.
    mute = true;
    if (soundManager) soundManager->MeleeGuyAttack(0);
    if (aniManager && aniManager->thisAnimation) {
        aniManager->thisAnimation->CrossFade("CloseHit", 0.1f);
        animationTime = aniManager->standartAnimations.closeHit ? aniManager->standartAnimations.closeHit->length : 0;
    }
    currentAction = ACTION(MakingCloseAttack);
    lastMoveTimer.Reset();
}

void Ubot::MakingCloseAttack() {
    RotateToTarget();
    if (lastMoveTimer.Seconds() > animationTime) {
        StartPursuit();
        mute = false;
    }
}

void Ubot::CancelAttack() {
    if (aniManager && aniManager->thisAnimation) aniManager->thisAnimation->Blend("CloseHit", 0, 0.1f);
}

// Reach is measured when this runs, not when the swing began. A target at exactly kBlowReach or
// farther takes no damage, and there is no hit sound or noise either.
void Ubot::HurtTarget() {
    if (!targetObject || glm::distance(targetObject->position(), object().position()) >= kBlowReach) return;
    if (soundManager) soundManager->MeleeHit();
    DamageParams blow(&object(), targetObject->position() + Vec3(0, kBlowHeight, 0), kBlowPush,
                      closeAttackDamage * damageMultiplier);
    targetObject->SendMessage("GetDamage", Value::Record(blow));
    LoudSphere(kBlowNoiseRadius, 1);
}

// MakeNoise takes the panic force before the radius, the reverse of this method. Both are floats,
// so the compiler would not catch a swap.
void Ubot::LoudSphere(float radius, float panicForce) { MakeNoise(object(), panicForce, radius); }

}  // namespace game
