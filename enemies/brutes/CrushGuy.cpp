/*
 * Gives the brawler a leap besides its close blow. Pursuiting chooses between them by distance,
 * speed and inMoodToJump; both stop the agent, time their clip on lastMoveTimer and return to the
 * pursuit. A leap uses up the mood, and the next close blow draws it anew, so leaps don't follow
 * each other directly.
 */
#include "enemies/brutes/CrushGuy.h"

#include "enemies/gunmen/AISoundManager.h"
#include "enemies/gunmen/UbotAnimation.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/Time.h"

namespace game {

COMPONENT(CrushGuy, BeatGuy) {
    FIELD(inMoodToJump);
    FIELD(jumpAttackAnimation);
}

// The range yields -1 or 0, and just -1 counts as true.
bool CrushGuy::EvenChance() { return Random::Range(-1, 1) < 0; }

// Asks the driver for the length instead of the clip; 0 without either, which ends an attack
// almost at once.
float CrushGuy::StateLength(const ClipPtr& clip) const {
    return clip && aniManager ? aniManager->StateLength(clip->name) : 0;
}

void CrushGuy::SetUpRig() {
    if (!aniManager) return;
    aniManager->ManualSetup();
    head = object().Find(kHeadPath);
}

void CrushGuy::AddCustomAnimations() {
    if (!aniManager) return;
    aniManager->AssignCustomAnimation(jumpAttackAnimation, kCrushLayer);
    for (const ClipPtr& clip : attackAnimations) aniManager->AssignCustomAnimation(clip, kCrushLayer);
}

void CrushGuy::Pursuiting() {
    RotateToTarget();
    if (!FoundEnemy()) {
        if (LostEnemy() && !instantAttackMode)
            CalculateProbablisticVector();
        else
            StartPursuit();
        return;
    }
    bool stunned = currentAction == ACTION(GettingHit);
    // The jump is launched from a run, never from a walk or a standstill.
    bool running = navAgent && glm::length(navAgent->velocity()) > walkSpeed;
    // The close reach is tested first, so a target already beside the crusher gets a blow even
    // when it is in the mood to leap.
    if (ArrivedAtPosition(kCloseReach)) {
        if (!stunned) MakeSimpleAttack();
    } else if (running && inMoodToJump && ArrivedAtPosition(kJumpReach)) {
        if (!stunned) MakeJumpAttack();
    } else {
        StartPursuit();
    }
}

void CrushGuy::MakeJumpAttack() {
    // The agent stops steering because AttackingInAir moves it by hand.
    StopAgent();
    inMoodToJump = false;
    mute = true;
    if (soundManager) soundManager->MeleeGuyJumpAttack();
    RestartClip(jumpAttackAnimation, kAttackFade);
    currentAction = ACTION(AttackingInAir);
    lastMoveTimer.Reset();
}

void CrushGuy::AttackingInAir() {
    // Scaling by the frame time keeps the leap's length independent of the frame rate. The turn
    // comes after the move, so each step goes along the facing of the step before.
    if (AgentEnabled()) navAgent->Move(object().forward() * (kLeapSpeed * Time::delta));
    RotateToTarget();
    if (lastMoveTimer.Seconds() > StateLength(jumpAttackAnimation)) {
        ResumeAgent();
        mute = false;
        StartPursuit();
    }
}

void CrushGuy::MakeSimpleAttack() {
    // Drawn now for the chase after this blow.
    inMoodToJump = EvenChance();
    // The first of the crusher's attack sounds belongs to the leap.
    if (soundManager) soundManager->MeleeGuyAttack(Random::Range(1, 3));
    DrawAttackClip();
    StopAgent();
    mute = true;
    RestartClip(CurrentAttackClip(), kCloseFade);
    currentAction = ACTION(MakingSimpleAttack);
    lastMoveTimer.Reset();
}

void CrushGuy::MakingSimpleAttack() {
    RotateToTarget();
    // Reads the clip through randomAni, which must stay as drawn until the blow is over.
    if (lastMoveTimer.Seconds() > StateLength(CurrentAttackClip())) {
        StartPursuit();
        mute = false;
    }
}

void CrushGuy::HurtTarget() {
    // A leap lands through the same event as a blow, with the same reach and damage.
    if (currentAction != ACTION(MakingSimpleAttack) && currentAction != ACTION(AttackingInAir)) return;
    if (!targetObject || glm::distance(targetObject->position(), object().position()) >= kBlowReach) return;
    LandBlow(closeAttackDamage * damageMultiplier);
}

void CrushGuy::MainRevive() {
    // Drawn again so that a revived crusher doesn't carry over the mood it died with.
    inMoodToJump = EvenChance();
    ReviveBody();
    Idle();
}

}  // namespace game
