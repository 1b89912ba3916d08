/*
 * Runs the brawler as steps held in currentAction: a patrol that finds an enemy starts a pursuit,
 * a pursuit within reach starts a blow, and a finished blow goes back to the pursuit. Damage takes
 * a separate path: HurtTarget, fired from the clip, checks the step and the distance at that
 * moment before LandBlow sends it. The blow and revival helpers hold what derived brawlers share,
 * with the timer passed in where they differ.
 */
#include "enemies/brutes/BeatGuy.h"

#include "enemies/damage/MainDamageReciever.h"
#include "enemies/gunmen/AISoundManager.h"
#include "enemies/gunmen/UbotAnimation.h"
#include "engine/animation/Animation.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"
#include "level/common/DamageParams.h"

namespace game {

COMPONENT(BeatGuy, Ubot) {
    FIELD(damageDone);
    FIELD(attackAnimations);
    FIELD(randomAni);
}

void BeatGuy::SetUpRig() {
    if (!aniManager) return;
    // The bones have to be in place before ManualSetupLegacy runs on them.
    aniManager->lLeg = object().Find(kLeftLegPath);
    aniManager->rLeg = object().Find(kRightLegPath);
    aniManager->spine = object().Find(kSpinePath);
    aniManager->head = object().Find(kBruteHeadPath);
    aniManager->ManualSetupLegacy();
    head = object().Find(kBruteHeadPath);
}

void BeatGuy::OnFirstStart() {
    object().tag = "Gangster";
    aniManager = GetComponent<UbotAnimation>();
    if (aniManager) {
        aniManager->walkSpeed = walkSpeed;
        aniManager->runSpeed = runSpeed;
    }
    // The speeds are handed over before the driver's set-up, and the turn time is read after it.
    SetUpRig();
    if (aniManager) completeTurnTime = aniManager->GetTurnTime();
    blobShadow = object().Find(kBlobShadowPath);
    mainDamageRec = GetComponent<MainDamageReciever>();
    if (mainDamageRec) mainDamageRec->wasBornInEditor = wasBornInEditor;
    navAgent = GetComponent<NavMeshAgent>();
    lastMoveTimer = Timer{};
    lastMoveTimer.Reset();
    lastTimeEnemyWasSeen = Timer{};
    lastStuckTime = Timer{};
    if (patrolPoints && patrolPoints->childCount() > 0)
        targetObject = patrolPoints->GetChild(Random::Range(0, patrolPoints->childCount()));
    else
        Log::Info("there is no patrol points. Using random points");
    soundManager = GetComponent<AISoundManager>();
    path.Clear();
    // Idle comes last, when agent, timers, sounds and path are ready. With waitAtStart no step is
    // chosen here.
    if (!waitAtStart) Idle();
}

void BeatGuy::OnStart() { AddCustomAnimations(); }

void BeatGuy::AddCustomAnimations() {
    if (!aniManager) return;
    for (const ClipPtr& clip : attackAnimations) aniManager->AssignCustomAnimation(clip, kAttackLayer);
}

void BeatGuy::Patroling() {
    if (FoundEnemy()) {
        StartPursuit();
        return;
    }
    if (!ArrivedAtPosition(kPatrolArrival)) return;
    // After a recent disturbance the brawler goes straight on to another patrol leg instead of
    // resting.
    if (lastDisturbTime.Seconds() <= kCalmSeconds) {
        StartPatrol();
    } else if (navAgent && glm::length(navAgent->velocity()) > walkSpeed + kPaceMargin) {
        StopFromRun();
        // Set after StopFromRun, so that Idle follows the stop whatever that call left in
        // nextAction.
        nextAction = ACTION(Idle);
    } else {
        Idle();
    }
}

void BeatGuy::StartPursuit() {
    if (instantAttackMode) TargetNearestMember(kPursuitSideStep);
    enemyIsWaitingAtPlace = false;
    EnableAgent(true);
    ResumeAgent();
    currentAction = ACTION(Pursuiting);
    SetAgentSpeed(runSpeed);
    Navigate(destinationPosition);
}

// Calling StartPursuit again is how the chase is kept up to date: it picks the target anew in
// instant attack mode and sends the agent to the current destination. In that mode a lost enemy
// doesn't end the chase.
void BeatGuy::Pursuiting() {
    if (!FoundEnemy()) {
        if (LostEnemy() && !instantAttackMode) {
            CalculateProbablisticVector();
            CancelAttack();
        } else {
            StartPursuit();
        }
    } else if (ArrivedAtPosition(AttackReach())) {
        // A blow must not replace a hit reaction that is still playing.
        if (currentAction != ACTION(GettingHit)) MakeSimpleAttack();
    } else {
        StartPursuit();
    }
}

ClipPtr BeatGuy::CurrentAttackClip() const {
    // randomAni is also a loaded field, so it is checked against the list. With no clips it is 0
    // and 0 >= 0 gives nullptr.
    if (randomAni < 0 || randomAni >= static_cast<int>(attackAnimations.size())) return nullptr;
    return attackAnimations[static_cast<size_t>(randomAni)];
}

void BeatGuy::RestartClip(const ClipPtr& clip, float fadeSeconds) {
    if (!clip || !aniManager || !aniManager->thisAnimation) return;
    Animation& ani = *aniManager->thisAnimation;
    // The same clip can be drawn twice in a row, so its state is wound back to 0; otherwise the
    // second blow could carry on from where the first one ended.
    if (AnimationState* state = ani.GetState(clip->name)) state->SetNormalizedTime(0);
    ani.Sample();
    ani.CrossFade(clip->name, fadeSeconds);
}

void BeatGuy::DrawAttackClip() {
    int count = static_cast<int>(attackAnimations.size());
    // The upper bound is left out: three clips give 0, 1 or 2.
    randomAni = count > 0 ? Random::Range(0, count) : 0;
}

void BeatGuy::MakeSimpleAttack() { BeginBlow(attackTimer); }

void BeatGuy::MakingSimpleAttack() { FollowBlow(attackTimer); }

// FollowBlow must be given the same clock, since it compares it with the animationTime stored
// here. Without a clip that time is 0, and the blow ends as soon as the clock moves past it.
void BeatGuy::BeginBlow(Timer& clock) {
    StopAgent();
    damageDone = false;
    mute = true;
    DrawAttackClip();
    if (soundManager) soundManager->MeleeGuyAttack(randomAni);
    ClipPtr clip = CurrentAttackClip();
    RestartClip(clip, kAttackFade);
    animationTime = clip ? clip->length : 0;
    clock.Reset();
    currentAction = ACTION(MakingSimpleAttack);
}

void BeatGuy::FollowBlow(Timer& clock) {
    RotateToTarget();
    if (clock.Seconds() > animationTime) {
        StartPursuit();
        mute = false;
    }
}

void BeatGuy::HurtTarget() {
    // The step is checked because the event can still come from a clip that is fading out after
    // the blow was broken off.
    if (currentAction != ACTION(MakingSimpleAttack) || !targetObject) return;
    if (glm::distance(targetObject->position(), object().position()) >= kBlowReach) return;
    LandBlow(closeAttackDamage * damageMultiplier);
}

// Needs a live targetObject, which the callers check first.
void BeatGuy::LandBlow(float damage) {
    if (soundManager) soundManager->MeleeHit();
    DamageParams blow(&object(), targetObject->position() + Vec3(0, kBlowHeight, 0), kBlowPush, damage);
    targetObject->SendMessage("GetDamage", Value::Record(blow));
    LoudSphere(kBlowNoiseRadius, 1);
}

void BeatGuy::CancelAttack() {
    if (!aniManager || !aniManager->thisAnimation) return;
    Animation& ani = *aniManager->thisAnimation;
    // The weights drop to 0 without a fade, and the Sample below shows the new pose at once.
    for (const ClipPtr& clip : attackAnimations)
        if (clip)
            if (AnimationState* state = ani.GetState(clip->name)) state->SetWeight(0);
    ani.Sample();
}

void BeatGuy::Disaim() { CancelAttack(); }

void BeatGuy::KillMain() {
    // Has to run before the receiver is marked dead, or none of this happens; the same test makes
    // a repeated call harmless.
    if (!mainDamageRec || mainDamageRec->dead) return;
    if (aniManager) aniManager->ReleaseHeadTarget();
    if (soundManager) soundManager->DieSound();
    currentAction = ACTION(Wait);
    // Letting go of the patrol points is why ReviveBody has to set them again.
    patrolPoints = Ref<Object>();
    EnableAgent(false);
    CancelCalls();
    if (blobShadow) blobShadow->SetActive(false);
}

void BeatGuy::TurnToTarget(Ref<Object> newTarget) {
    // The agent stays off during the turn; StartPursuit switches it back on.
    EnableAgent(false);
    lastMoveTimer.Reset();
    targetObject = newTarget;
    currentAction = ACTION(TurningToTarget);
}

// Undoes what KillMain switched off but chooses no step, so the caller has to start one
// afterwards.
void BeatGuy::ReviveBody() {
    SetPatrolPoints();
    if (mainDamageRec) mainDamageRec->Revive();
    RestoreRootAndHearing();
    EnableAgent(true);
    if (blobShadow) blobShadow->SetActive(true);
    if (aniManager) {
        aniManager->AssignAnimations();
        aniManager->ReviveAnimations();
    }
}

void BeatGuy::MainRevive() {
    ReviveBody();
    Idle();
}

}  // namespace game
