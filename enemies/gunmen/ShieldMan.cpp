/*
 * Runs the gunman's fight as two alternating phases of random length. Pursuiting keeps the bearer
 * covered until shieldTimer passes its drawn time, then aims and starts shootTimer. AimingProcess
 * lowers the shield, InAiming fires until shootTimer passes its own drawn time, and Disaim raises
 * the shield and begins the next covered phase. LowerShield and RaiseShield move the same object
 * between forearm and root, using the pose that OnCreate saved.
 */
#include "enemies/gunmen/ShieldMan.h"

#include "enemies/damage/MainDamageReciever.h"
#include "enemies/gunmen/AISoundManager.h"
#include "enemies/gunmen/UbotAnimation.h"
#include "enemies/gunmen/UbotWeapon.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/World.h"
#include "level/queries/AIHelper.h"

namespace game {

COMPONENT(ShieldMan, Ubot) {
    FIELD(shieldRef);
    FIELD(newShieldPref);
    FIELD(closeAttackDistance);
    FIELD(minShieldTime);
    FIELD(maxShieldTime);
    FIELD(minShootTime);
    FIELD(maxShootTime);
    FIELD(randomShieldTime);
    FIELD(randomShootTime);
}

void ShieldMan::DrawShieldTime() { randomShieldTime = Random::Range(minShieldTime, maxShieldTime); }

void ShieldMan::DrawShootTime() { randomShootTime = Random::Range(minShootTime, maxShootTime); }

void ShieldMan::OnCreate() {
    SetUpBrain();
    // The strapped pose has to be saved before anything lowers the shield, since RaiseShield puts
    // back exactly these values.
    if (shieldRef) {
        shieldArm = shieldRef->parent();
        carriedShieldPosition = shieldRef->localPosition();
        carriedShieldRotation = shieldRef->localRotation();
    }
    shootTimer = Timer{};
    // A fresh timer counts from the start of the game; the reset makes it count from now, so a
    // bearer created late still begins with a full covered phase.
    shootTimer.Reset();
    shieldTimer = Timer{};
    shieldTimer.Reset();
    DrawShieldTime();
    DrawShootTime();
    OnFirstStart();
}

void ShieldMan::LowerShield() {
    // AimingProcess calls this on every frame of the aim-up; the flag lets only the first call
    // move the shield.
    if (shieldLowered || !shieldRef) return;
    shieldLowered = true;
    // The local pose is measured from the parent, so the new parent must be set first.
    shieldRef->SetParent(&object(), false);
    shieldRef->SetLocalPosition(kLoweredShieldPosition);
    shieldRef->SetLocalRotation(Quat(1, 0, 0, 0));
}

void ShieldMan::RaiseShield() {
    if (!shieldLowered || !shieldRef) return;
    shieldLowered = false;
    shieldRef->SetParent(shieldArm ? shieldArm.Get() : &object(), false);
    shieldRef->SetLocalPosition(carriedShieldPosition);
    shieldRef->SetLocalRotation(carriedShieldRotation);
}

// Without a close-hit clip gotCloseAttack is false, and a near target is treated like any other in
// range.
bool ShieldMan::TargetWithinCloseReach() { return gotCloseAttack && ArrivedAtPosition(closeAttackDistance); }

void ShieldMan::StayShielded() { StopAgent(); }

// For a target in sight the order of the tests is the order of priority: chase when out of range,
// strike when close, stay covered while shield time is left, then aim. With a target at 6 m, an
// attack distance of 10 and 3 s drawn, the bearer stands covered at 2.9 s and aims at 3 s.
void ShieldMan::Pursuiting() {
    if (FoundEnemy()) {
        if (!ArrivedAtPosition(attackDistance)) {
            StartPursuit();
        } else if (TargetWithinCloseReach()) {
            MakeCloseAttack();
        } else if (shieldTimer.Seconds() < randomShieldTime) {
            StayShielded();
            RotateToTarget();
        } else if (currentAction != ACTION(GettingHit)) {
            AimWeapon();
            // The firing time is drawn and started as the aim begins, so the aim-up is taken out
            // of it: 3 s drawn and 1 s of aim-up leave about 2 s of fire.
            DrawShootTime();
            shootTimer.Reset();
        } else {
            StayShielded();
        }
    } else if (LostEnemy()) {
        // Reached only once the last sighting is more than 3 s old; until then a brief loss of
        // sight changes nothing.
        if (instantAttackMode)
            StartPursuit();
        else
            CalculateProbablisticVector();
    }
}

void ShieldMan::AimingProcess() {
    LowerShield();
    RotateToTarget();
    float aimLength = aniManager ? aniManager->StateLength("Aim") : 0;
    // A 2 s clip gives 1 s of aim-up before InAiming takes over.
    if (lastMoveTimer.Seconds() > kAimUpShare * aimLength) {
        SetAgentSpeed(walkSpeed);
        currentAction = ACTION(InAiming);
    }
}

void ShieldMan::FireEndlessly() {
    if (!weaponScript || !weaponScript->CanShoot()) return;
    weaponScript->bulletsLeft = kEndlessMagazine;
    weaponScript->Fire(destinationPosition - object().position());
}

void ShieldMan::InAiming() {
    if (!FoundEnemy()) {
        AimWithoutEnemy();
        return;
    }
    // Restarted on each frame with an enemy in sight, so once sight is lost it shows the time
    // since the last sighting.
    lastMoveTimer.Reset();
    if (FartherThan(attackDistance)) {
        StartPursuit();
        return;
    }
    if (TargetWithinCloseReach()) {
        MakeCloseAttack();
        return;
    }
    RotateToTarget();
    if (shootTimer.Seconds() < randomShootTime) {
        FireEndlessly();
        return;
    }
    // The firing phase is over: back behind the shield by way of a patrol's
    // first turn, which starts a new pursuit while the target is in sight.
    Disaim();
    StartPatrol();
    lastMoveTimer.Reset();
}

void ShieldMan::MakeCloseAttack() {
    RaiseShield();
    Ubot::MakeCloseAttack();
    // The blow also begins a new covered phase, so another random wait passes before the next aim.
    shieldTimer.Reset();
    DrawShieldTime();
}

void ShieldMan::Disaim() {
    RaiseShield();
    SetAgentSpeed(runSpeed);
    shieldTimer.Reset();
    DrawShieldTime();
    if (aniManager) {
        aniManager->AnimateDisaim();
        aniManager->currentAnimation = ACTION_OF(aniManager, Free);
    }
    ResumeAgent();
    if (gotCloseAttack) CancelAttack();
}

void ShieldMan::GetHit(Ref<Object> shooter) {
    if (!mainDamageRec || mainDamageRec->dead || currentAction == ACTION(GettingHit)) return;
    mute = true;
    bool critical = mainDamageRec->lastDamage > criticalHitTsreshold && Random::Range(0, 100) < criticalHitChance;
    targetObject = shooter;
    // Only a calm bearer turns toward the shooter; in a fight it takes the shooter as target and
    // keeps its current action.
    if (currentAction == ACTION(Patroling) || currentAction == ACTION(Idling)) TurnToTarget(shooter);
    PlayHitReaction(critical);
}

void ShieldMan::KillMain() {
    if (!mainDamageRec || mainDamageRec->dead) return;
    if (newShieldPref && shieldRef) {
        // The dropped copy takes the pose of the carried shield, which is hidden just below.
        Object* dropped = Instantiate(*newShieldPref, shieldRef->position(), shieldRef->rotation());
        Destroy(dropped, kDroppedShieldSeconds);
    }
    if (shieldRef) shieldRef->SetActive(false);
    if (aniManager) aniManager->ReleaseHeadTarget();
    if (soundManager) soundManager->DieSound();
    patrolPoints = Ref<Object>();
    currentAction = ACTION(Wait);
    // Stop is meant for an agent that is still enabled, so it comes before EnableAgent(false).
    if (navAgent && navAgent->IsActiveAndEnabled()) navAgent->Stop();
    EnableAgent(false);
    CancelCalls();
    if (blobShadow) blobShadow->SetActive(false);
}

void ShieldMan::MainRevive() {
    if (mainDamageRec) mainDamageRec->Revive();
    if (weaponScript) weaponScript->Reload();
    RestoreRootAndHearing();
    // KillMain cleared the patrol group, so it must be found again before a point is picked.
    SetPatrolPoints();
    // A bearer killed while firing still has the shield lowered; it is strapped back before it is
    // shown.
    RaiseShield();
    if (shieldRef) shieldRef->SetActive(true);
    if (patrolPoints && patrolPoints->childCount() > 0)
        targetObject = patrolPoints->GetChild(Random::Range(0, patrolPoints->childCount()));
    // The random child above stays the target only when no next point is found.
    if (Object* point = AIHelper::GetNextPatrolPoint(patrolPoints.Get(), object())) {
        targetObject = point;
        destinationPosition = point->position();
    }
    if (blobShadow) blobShadow->SetActive(true);
    if (aniManager) {
        aniManager->AssignAnimations();
        aniManager->ReviveAnimations();
    }
    Idle();
}

}  // namespace game
