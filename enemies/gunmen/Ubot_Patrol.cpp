// The gunman at peace: idling, patrolling, turning on the spot toward a path,
// braking from a run, and the search where a lost target was looking.
#include "enemies/gunmen/Ubot.h"
#include "enemies/gunmen/UbotAnimation.h"
#include "enemies/gunmen/UbotWeapon.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "level/queries/AIHelper.h"
#include "level/runtime/LevelControl.h"

namespace game {

void Ubot::Idle() {
    EnableAgent(true);
    if (navAgent) navAgent->ResetPath();
    completelyCalm = true;
    SetAgentSpeed(walkSpeed);
    // For whole numbers Range leaves out its upper bound, hence the + 1: limits of 2 and 5 would
    // give 2, 3, 4 or 5 seconds.
    randomTime = static_cast<float>(Random::Range(kMinIdleSeconds, kMaxIdleSeconds + 1));
    lastMoveTimer.Reset();
    currentAction = ACTION(Idling);
}

void Ubot::Idling() {
    if (instantAttackMode) {
        TargetNearestMember();
        StartPursuit();
    } else if (FoundEnemy()) {
        StartPursuit();
    } else if (lastMoveTimer.Seconds() > randomTime && !enemyIsWaitingAtPlace) {
        StartPatrol();
    }
}

// Takes the group nearest to where the bot stands now; with distances 12, 7 and 7 the second wins,
// as a tie keeps the earlier one. Without any groups patrolPoints keeps its old value.
void Ubot::SetPatrolPoints() {
    Object* root = LevelControl::currentPatrolPoints.get().Get();
    if (!root || root->childCount() == 0) {
        Log::Warning("Patrol points have no childs");
        return;
    }
    Vec3 here = object().position();
    Object* best = nullptr;
    float bestDistance = 0;
    for (auto& group : root->children()) {
        float d = glm::distance(here, group->position());
        if (!best || d < bestDistance) {
            best = group.get();
            bestDistance = d;
        }
    }
    patrolPoints = best;
}

void Ubot::StartPatrol() {
    EnableAgent(true);
    SetPatrolPoints();
    // A brain without a patrol group has nowhere to go: it stays idle.
    if (!patrolPoints) {
        Idle();
        return;
    }
    Object* point = AIHelper::GetNextPatrolPoint(patrolPoints.Get(), object());
    // From here targetObject is a patrol point and not an enemy, until a noise, a hit or a
    // sighting replaces it.
    targetObject = point;
    if (point) destinationPosition = point->position();
    SetTurningData();
    currentAction = ACTION(TurningToPath);
    nextAction = ACTION(Patroling);
    if (instantAttackMode) {
        TargetNearestMember();
        StartPursuit();
    }
}

void Ubot::Patroling() {
    if (FoundEnemy()) {
        StartPursuit();
        return;
    }
    if (!ArrivedAtPosition(kArrivalDistance)) return;
    // On arrival the bot stays at the point until kCalmSeconds have passed since the last
    // disturbance, and uses the time to refill a magazine that is not full.
    if (lastDisturbTime.Seconds() <= kCalmSeconds) {
        if (weaponScript && weaponScript->bulletsLeft < weaponScript->magazineSize) ReloadWeapon();
        return;
    }
    if (navAgent && glm::length(navAgent->velocity()) > walkSpeed + kPaceMargin) {
        StopFromRun();
        nextAction = ACTION(Idle);
    } else {
        Idle();
    }
}

// Plans the path to destinationPosition and the turn toward its first leg. The caller then sets
// TurningToPath and a nextAction; the agent gets the path only when the turn is done.
void Ubot::SetTurningData() {
    Object& self = object();
    if (navAgent) navAgent->ResetPath();
    bool found = NavMesh::CalculatePath(self.position(), destinationPosition, NavMesh::kAllAreas, path);
    if (found && path.corners.size() >= 2) {
        nextPoint = path.corners[1];
    } else if (found && path.corners.size() == 1) {
        nextPoint = path.corners[0];
        Log::Warning("{} path is too short", self.name);
    } else {
        nextPoint = destinationPosition;
        Log::Warning("{} can't calculate the path from this position", self.name);
    }
    lastMoveTimer.Reset();
    float angle = GetYAngle(self.forward(), nextPoint - self.position());
    float side = GetYAngle(self.right(), nextPoint - self.position());
    // The angle to the right-hand axis tells the side: a point straight to the left gives 180 and
    // so -1, one straight to the right gives 0 and so 1.
    if (angle > kTurnClipAbove && aniManager) aniManager->AnimateTurnAround(side >= 90 ? -1 : 1);
    // Holds seconds, not a rate: with completeTurnTime at 2, a 90 degree turn takes 90 / 180 * 2 =
    // 1 second.
    turnToPathSpeed = angle / 180 * completeTurnTime;
    lastRotation = self.rotation();
}

void Ubot::TurningToPath() {
    if (FoundEnemy()) {
        StartPursuit();
        return;
    }
    if (!TurnedToPath()) return;
    if (navAgent) navAgent->SetPath(path);
    lastMoveTimer.Reset();
    currentAction = nextAction;
}

bool Ubot::TurnedToPath() {
    float elapsed = lastMoveTimer.Seconds();
    // Also guards the division below: a turn time of 0 returns here even when no time has passed.
    if (elapsed >= turnToPathSpeed) return true;
    Vec3 toPoint = nextPoint - object().position();
    // Drops the height difference so that the bot turns level; a point straight above or below
    // leaves no direction and is skipped.
    toPoint.y = 0;
    if (glm::length(toPoint) > 0) {
        lookRot = math::Slerp(lastRotation, math::LookRotation(toPoint), elapsed / turnToPathSpeed);
        FaceYaw(lookRot);
    }
    return false;
}

// The caller must set nextAction as well, because StoppingFromRun hands control to it.
void Ubot::StopFromRun() {
    if (navAgent) navAgent->Stop();
    currentAction = ACTION(StoppingFromRun);
    lastMoveTimer.Reset();
    if (aniManager) aniManager->AnimateStoppng();
}

void Ubot::StoppingFromRun() {
    float elapsed = lastMoveTimer.Seconds();
    if (elapsed >= kBrakeSeconds) {
        ResumeAgent();
        currentAction = nextAction;
        return;
    }
    // Speed falls evenly to 0: with a runSpeed of 4, a quarter of the way through the braking it
    // is 3. The agent itself is stopped, so Move carries the bot forward.
    float speed = runSpeed * (1 - elapsed / kBrakeSeconds);
    if (AgentEnabled()) navAgent->Move(object().forward() * Time::delta * speed);
}

// Runs to the position AIHelper works out from the lost target. The path found here is only a
// test: a partial one counts as failure and sends the bot on patrol, and Navigate gets the
// position alone.
void Ubot::CalculateProbablisticVector() {
    if (TargetGone()) return;
    Disaim();
    destinationPosition = AIHelper::GetProbablisticPositionOf(*targetObject);
    NavPath search;
    bool found = NavMesh::CalculatePath(object().position(), destinationPosition, NavMesh::kWalkable, search);
    if (!found || search.status != NavPathStatus::Complete) {
        Log::Info("{}'s path is partial or invalid", object().name);
        StartPatrol();
        return;
    }
    Navigate(destinationPosition);
    currentAction = ACTION(RunOnProbablisticVector);
}

void Ubot::RunOnProbablisticVector() {
    if (FoundEnemy()) {
        StartPursuit();
    } else if (ArrivedAtPosition(kSearchArrival)) {
        StartPatrol();
    }
}

// More than a query: when it returns true the bot has already been put on patrol, so the caller
// must return without setting currentAction.
bool Ubot::TargetGone() {
    if (targetObject) return false;
    Disaim();
    StartPatrol();
    return true;
}

}  // namespace game
