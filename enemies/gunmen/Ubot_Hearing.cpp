// The gunman hears: the startle at a first noise, the run to a noise, and
// the turn on the spot toward a target.
#include "enemies/damage/MainDamageReciever.h"
#include "enemies/gunmen/AISoundManager.h"
#include "enemies/gunmen/Ubot.h"
#include "enemies/gunmen/UbotAnimation.h"
#include "engine/animation/Animation.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Object.h"

namespace game {

namespace {
// The startle's line of sight is always tested against level geometry,
// whatever the brain's own `level` mask holds.
constexpr uint32_t kSightLineMask = Layers::Mask(Layers::kLevel);
}  // namespace

// Takes the source as the new target and picks a reaction by mood and pace: a calm bot is
// startled, a slow one turns and runs to the noise, a running one brakes first. Further noise from
// the current target is ignored, so it does not restart the reaction.
void Ubot::HearSound(SoundParemeters params) {
    Object* source = params.source.Get();
    if (!source || !mainDamageRec || mainDamageRec->dead || mute || instantAttackMode) return;
    if (source == &object() || !BotCanHear() || targetObject.Get() == source) return;
    targetObject = source;
    destinationPosition = source->position();
    lastDisturbTime.Reset();
    // Idle sets completelyCalm and GetConfused clears it, so the startle plays once and later
    // noises send the bot running until it has idled again.
    if (completelyCalm) {
        StartRoutine(GetConfused());
    } else if (!navAgent || glm::length(navAgent->velocity()) <= walkSpeed + kPaceMargin) {
        RunOnSound();
    } else {
        StopFromRun();
        // StoppingFromRun switches to nextAction when the braking ends, so RunOnSound then runs as
        // a state for one frame and sets the next one itself.
        nextAction = ACTION(RunOnSound);
    }
}

Routine Ubot::GetConfused() {
    completelyCalm = false;
    StopAgent();
    if (aniManager) aniManager->AnimateSoundReaction();
    lastMoveTimer.Reset();
    currentAction = ACTION(Confusion);
    co_await Seconds(kConfusionLineDelay);
    // Nothing checks currentAction after the wait, so the line is spoken even if Confusion has
    // already moved on.
    if (soundManager) soundManager->ReactToSound();
}

void Ubot::Confusion() {
    if (FoundEnemy()) {
        StartPursuit();
        return;
    }
    if (lastMoveTimer.Seconds() <= (aniManager ? aniManager->StateLength("HearSound") : 0)) return;
    // The noise's maker may be gone by now, an exploded grenade for one.
    if (TargetGone()) return;
    Vec3 up(0, kSightLineHeight, 0);
    // A hit means level geometry stands between the two, so the bot runs to the noise; with a
    // clear line it only turns on the spot.
    if (Physics::Linecast(object().position() + up, targetObject->position() + up, kSightLineMask))
        RunOnSound();
    else
        TurnToTarget(targetObject);
}

// Expects destinationPosition to be set by the caller. In instantAttackMode the closing
// StartPursuit replaces the turn that was just set up.
void Ubot::RunOnSound() {
    SetAgentSpeed(runSpeed);
    SetTurningData();
    currentAction = ACTION(TurningToPath);
    nextAction = ACTION(RunningToSoundSource);
    if (instantAttackMode) {
        TargetNearestMember();
        StartPursuit();
    }
}

void Ubot::RunningToSoundSource() {
    if (FoundEnemy()) {
        StartPursuit();
        return;
    }
    if (!ArrivedAtPosition(kArrivalDistance)) return;
    // Patroling measures kCalmSeconds from this moment, so a bot that brakes here stays on watch
    // at the spot before it idles.
    lastDisturbTime.Reset();
    if (navAgent && glm::length(navAgent->velocity()) > walkSpeed + kPaceMargin) {
        StopFromRun();
        nextAction = ACTION(Patroling);
    } else {
        StartPatrol();
    }
}

// Switches the agent off for the turn. Both ways out of TurningToTarget switch it on again:
// StartPursuit when an enemy is seen, or the timeout.
void Ubot::TurnToTarget(Ref<Object> newTarget) {
    EnableAgent(false);
    if (aniManager) {
        aniManager->AnimateAiming();
        aniManager->currentAnimation = ACTION_OF(aniManager, Aimed);
    }
    lastMoveTimer.Reset();
    targetObject = newTarget;
    currentAction = ACTION(TurningToTarget);
}

void Ubot::TurningToTarget() {
    RotateToTarget();
    if (FoundEnemy()) {
        StartPursuit();
        return;
    }
    if (lastMoveTimer.Seconds() > kTurnToTargetSeconds) {
        EnableAgent(true);
        Disaim();
        StartPatrol();
    }
}

}  // namespace game
