// The gunman takes hits and knife stabs, dies and comes back from the pool.
#include "enemies/damage/MainDamageReciever.h"
#include "enemies/gunmen/AISoundManager.h"
#include "enemies/gunmen/Ubot.h"
#include "enemies/gunmen/UbotAnimation.h"
#include "enemies/gunmen/UbotWeapon.h"
#include "engine/animation/Animation.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "level/queries/AIHelper.h"

namespace game {

// A hit during GettingHit is ignored, so quick fire cannot restart the reaction. A Badass bot is
// not stopped: it turns to the shooter only from Patroling or Idling and otherwise carries on.
void Ubot::GetHit(Ref<Object> shooter) {
    if (!mainDamageRec || mainDamageRec->dead || currentAction == ACTION(GettingHit)) return;
    mute = true;
    // The roll is 0 to 99, so a chance of 30 succeeds 30 times in 100, and only damage above the
    // threshold gets a roll.
    bool critical = mainDamageRec->lastDamage > criticalHitTsreshold && Random::Range(0, 100) < criticalHitChance;
    if (reaction == Reactions::Badass) {
        if (currentAction == ACTION(Patroling) || currentAction == ACTION(Idling)) TurnToTarget(shooter);
    } else {
        Disaim();
        lastMoveTimer.Reset();
        currentAction = ACTION(GettingHit);
        // Must follow Disaim, which resumes the agent.
        StopAgent();
        targetObject = shooter;
    }
    PlayHitReaction(critical);
}

void Ubot::PlayHitReaction(bool critical) {
    if (aniManager) {
        if (critical) {
            aniManager->AnimateCriticalHit();
            getHitTime = aniManager->StateLength("GetCrit");
            aniManager->ReleaseHeadTarget();
        } else {
            aniManager->AnimateGettingHit();
            getHitTime = aniManager->StateLength("GetHit0");
        }
    }
    if (soundManager) soundManager->HitSound();
}

// Holds the bot for getHitTime, then restores hearing and movement. With no enemy in sight it
// turns toward targetObject, which GetHit set to the shooter.
void Ubot::GettingHit() {
    if (lastMoveTimer.Seconds() <= getHitTime) return;
    mute = false;
    ResumeAgent();
    lastDisturbTime.Reset();
    if (instantAttackMode) {
        TargetNearestMember();
        StartPursuit();
    } else if (FoundEnemy()) {
        StartPursuit();
    } else {
        SetAgentSpeed(runSpeed);
        TurnToTarget(targetObject);
    }
}

ClipPtr Ubot::ReturnBackstabAnimation(int knifeId) {
    stabIsFailed = false;
    return aniManager ? aniManager->LoadBackStabAnimations(knifeId) : nullptr;
}

// A knife id equal to the resistance is enough: at level 2, knife 2 succeeds and knife 1 fails.
// EndFrontStab reads stabIsFailed to choose between death and recovery, so this must be called
// before the stab ends.
ClipPtr Ubot::ReturnFrontstabAnimation(int knifeId) {
    if (!aniManager) return nullptr;
    if (knifeId >= meleeResistanceLevel) {
        stabIsFailed = false;
        return aniManager->LoadFrontStabAnimations(knifeId);
    }
    stabIsFailed = true;
    return aniManager->LoadFailStabAnimations(knifeId);
}

void Ubot::BackStabMessage(Ref<Object> shooter) { StartRoutine(BackStab(shooter)); }

// Runs the whole stab as one routine: freeze the brain in Wait, move the bot into place, bleed,
// then die or recover. The collider is off throughout and comes back on in both outcomes.
Routine Ubot::BackStab(Ref<Object> shooter) {
    if (!mainDamageRec || mainDamageRec->dead || !shooter) co_return;
    if (thisCollider) thisCollider->SetEnabled(false);
    if (aniManager) aniManager->ReleaseHeadTarget();
    currentAction = ACTION(Wait);
    StopAgent();
    EnableAgent(false);
    if (aniManager) aniManager->AnimateBackStab();
    LerpPosRot(shooter);
    float length = aniManager ? aniManager->StateLength("BackStab") : 0;
    co_await Seconds(kBackStabBlood * length);
    mainDamageRec->GenerateBlood();
    // Counted from the end of the first wait, so the stab lasts the sum of both shares: 0.4 and
    // 0.5 of a 2 second clip end it at 1.8 seconds.
    co_await Seconds(kBackStabEnd * length);
    // These two reactions survive a stab in the back; the blood has been shown by then all the
    // same.
    if (stabReaction == StabReactions::FrontOnly || stabReaction == StabReactions::Ignore) {
        EnableAgent(true);
        ResumeAgent();
        if (aniManager) aniManager->ReviveAnimations();
        TurnToTarget(shooter);
    } else {
        if (aniManager) {
            aniManager->headTarget = Ref<Object>();
            if (aniManager->thisAnimation) aniManager->thisAnimation->Stop();
        }
        mainDamageRec->Kill();
        if (aniManager) aniManager->ReviveAnimations();
    }
    if (thisCollider) thisCollider->SetEnabled(true);
}

void Ubot::FrontStab(Ref<Object> shooter) {
    if (!mainDamageRec || mainDamageRec->dead || !shooter) return;
    if (aniManager && aniManager->thisAnimation) aniManager->thisAnimation->Stop();
    if (thisCollider) thisCollider->SetEnabled(false);
    if (aniManager) aniManager->ReleaseHeadTarget();
    currentAction = ACTION(Wait);
    StopAgent();
    EnableAgent(false);
    if (aniManager) aniManager->AnimateFrontStab();
    LerpPosRotInv(shooter);
    // EndFrontStab is called later without arguments, so the shooter is kept here for its
    // TurnToTarget.
    shooterTr = shooter;
    float length = aniManager ? aniManager->StateLength("FrontStab") : 0;
    CallAfter(kFrontStabEnd * length, ACTION(EndFrontStab));
}

void Ubot::EndFrontStab() {
    if (stabIsFailed) {
        EnableAgent(true);
        ResumeAgent();
        if (aniManager) aniManager->ReviveAnimations();
        TurnToTarget(shooterTr);
    } else {
        if (aniManager && aniManager->thisAnimation) aniManager->thisAnimation->Stop();
        if (mainDamageRec) {
            mainDamageRec->Kill();
            mainDamageRec->GenerateBlood();
        }
        if (aniManager) aniManager->ReviveAnimations();
    }
    if (thisCollider) thisCollider->SetEnabled(true);
}

// Aims for a spot one unit from src on the line toward the bot. With src at the origin and the bot
// at (3, 0, 0) the spot is (1, 0, 0), and the bot looks along -x when facing, else along +x.
void Ubot::SetStabPlacement(const Object& src, bool facing) {
    Vec3 d = object().position() - src.position();
    // Two objects at the same place give no direction, and normalizing a zero vector would yield
    // NaN, so the bot's own forward stands in.
    d = glm::length(d) > 0 ? glm::normalize(d) : object().forward();
    stabRotation = math::LookRotation(facing ? -d : d, Vec3(0, 1, 0));
    stabPosition = src.position() + d;
    startStabPosition = object().position();
    startStabRotation = object().rotation();
    stabRotationTimer.Reset();
    stabInProcess = true;
}

void Ubot::LerpPosRot(Ref<Object> src) {
    if (src) SetStabPlacement(*src, false);
}

void Ubot::LerpPosRotInv(Ref<Object> src) {
    if (src) SetStabPlacement(*src, true);
}

void Ubot::LerpingPosRot() {
    float elapsed = stabRotationTimer.Seconds();
    if (elapsed >= kStabPlaceSeconds) {
        stabInProcess = false;
        return;
    }
    float t = elapsed / kStabPlaceSeconds;
    // Blends from the stored start and not from the current place, so the pace does not depend on
    // the frame rate: a quarter of the time gives a quarter of the way.
    object().SetPosition(math::Lerp(startStabPosition, stabPosition, t));
    object().SetRotation(math::Lerp(startStabRotation, stabRotation, t));
}

// Does nothing once dead is set, so it has to run before the damage receiver raises that flag.
void Ubot::KillMain() {
    if (!mainDamageRec || mainDamageRec->dead) return;
    if (weaponScript) weaponScript->TurnLightOff();
    if (aniManager) aniManager->ReleaseHeadTarget();
    if (soundManager) soundManager->DieSound();
    // The group is dropped at death; MainRevive picks the one nearest to where the bot comes back.
    patrolPoints = Ref<Object>();
    currentAction = ACTION(Wait);
    if (navAgent && navAgent->IsActiveAndEnabled()) navAgent->Stop();
    EnableAgent(false);
    CancelCalls();
    if (blobShadow) blobShadow->SetActive(false);
}

// Undoes what a stab or hit cut short by death may have left behind: a disabled collider and a
// deaf bot.
void Ubot::RestoreRootAndHearing() {
    if (thisCollider) thisCollider->SetEnabled(true);
    mute = false;
}

void Ubot::MainRevive() {
    if (mainDamageRec) mainDamageRec->Revive();
    if (weaponScript) weaponScript->Reload();
    RestoreRootAndHearing();
    SetPatrolPoints();
    if (Object* point = AIHelper::GetNextPatrolPoint(patrolPoints.Get(), object())) {
        targetObject = point;
        destinationPosition = point->position();
    }
    if (blobShadow) blobShadow->SetActive(true);
    if (aniManager) {
        aniManager->AssignAnimations();
        aniManager->ReviveAnimations();
    }
    spawnTimer.Reset();
    // Comes last to switch the agent back on, which KillMain turned off, and to replace Wait. It
    // also makes the bot calm, so a first noise startles it again.
    Idle();
}

}  // namespace game
