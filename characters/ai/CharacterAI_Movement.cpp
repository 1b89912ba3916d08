// The team AI's movement steps: idle near the player, follow on the leash, run
// back when the player is out of sight or calls for help, stroll, shuffle about
// in a fight and walk to an action point.
#include "characters/ai/CharacterAI.h"

#include "characters/member/AnimationController.h"
#include "characters/member/PlayerStateMachine.h"
#include "characters/sound/SoundManager.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Time.h"
#include "level/queries/AIHelper.h"

namespace game {

namespace {
constexpr float kWallLookReach = 3;         // metres ahead that count as facing a wall
constexpr float kPlayerSightHeight = 1.2f;  // the point of the player the idle member looks for
constexpr float kTurnToPlayerSeconds = 1;
constexpr float kMoveArrival = 1.5f;  // metres from a stroll or shuffle point
constexpr float kRunBackArrival = 2;  // metres from the player
constexpr float kRunBackSeconds = 3;
constexpr float kActionReach = 1;  // metres from the point at which a sent member acts
constexpr float kActionTripSeconds = 10;
constexpr float kStrollReach = 6;                                  // metres on each axis
constexpr float kShuffleMin = 1, kShuffleMax = 3;                  // metres on each axis
constexpr int kShuffleAwayAbove = 40, kShuffleToTargetAbove = 10;  // of a draw in [0, 100)
}  // namespace

void CharacterAI::Idle() {
    if (!attackMode) SetSpeed(runSpeed);
    lastMoveTimer.Reset();
    if (navAgent && !navAgent->enabled()) navAgent->SetEnabled(true);
    if (navAgent) navAgent->Stop();
    maxDistanceFromPlayer = Random::Range(maxDistanceRange.x, maxDistanceRange.y);
    movementAction = ACTION(Idling);
}

void CharacterAI::Idling() {
    Object* player = Player();
    if (!player) return;
    if (math::Distance(object().position(), player->position()) > maxDistanceFromPlayer) {
        ResumeAgent();
        FollowPlayerPos();
    } else if (attackMode && movementAction != ACTION(FollowingPlayer)) {
        FindNewPositionToMove();
    }
    if (attackMode) return;
    if (lastMoveTimer.Seconds() > randomWaitTime) {
        Vec3 sightPoint = player->position() + Vec3(0, kPlayerSightHeight, 0);
        if (Physics::Linecast(weaponPosition, sightPoint, Layers::kLevelMask))
            CloseToThePlayer();
        else
            TakeAWalk();
    }
    CheckIfLookingToTheWall();
}

void CharacterAI::CheckIfLookingToTheWall() {
    if (!Physics::Raycast(weaponPosition, object().forward(), kWallLookReach, Layers::kLevelMask)) return;
    movementAction = ACTION(Wait);
    actionTimer.Reset();
    SetRotationUpdate(false);
    weaponAction = ACTION(RotateToPlayer);
    targetObject = currentPlayer;
}

void CharacterAI::RotateToPlayer() {
    if (state) state->BotAimCamera();
    if (state && state->aniCont) state->aniCont->MixAimAnimation();
    RotateToTarget();
    if (actionTimer.Seconds() <= kTurnToPlayerSeconds) return;
    Idle();
    SetRotationUpdate(true);
    weaponAction = ACTION(SearchForEnemies);
    if (state) state->BotCameraDisaim();
    // The player was only looked at: the fight's target is someone else's.
    if (targetObject == currentPlayer) targetObject.Reset();
}

void CharacterAI::FollowPlayerPos() {
    ResumeAgent();
    if (Object* player = Player()) SetDestination(player->position());
    movementAction = ACTION(FollowingPlayer);
    minDistanceFromPlayer = Random::Range(minDistanceRange.x, minDistanceRange.y);
}

void CharacterAI::FollowingPlayer() {
    Object* player = Player();
    if (!player) return Idle();
    SetDestination(player->position());
    if (AIHelper::ArrivedAtPosition(object().position(), player->position(), minDistanceFromPlayer)) Idle();
}

void CharacterAI::FindNewPositionToMove() {
    ResumeAgent();
    int a = Random::Range(0, 100);
    randomMoveTime = Random::Range(1.0f, 3.0f);
    Object* player = Player();
    newPos = player ? player->position() : object().position();
    if (targetObject) {
        if (a > kShuffleAwayAbove) {
            newPos = object().position() + Vec3(Random::Range(kShuffleMin, kShuffleMax),
                                                Random::Range(kShuffleMin, kShuffleMax),
                                                Random::Range(kShuffleMin, kShuffleMax));
        } else if (a > kShuffleToTargetAbove) {
            newPos = targetObject->position();
        }
    }
    SetDestination(newPos);
    movementAction = ACTION(GoingToNewPosition);
}

void CharacterAI::GoingToNewPosition() {
    if (AIHelper::ArrivedAtPosition(object().position(), newPos, kMoveArrival)) Idle();
    if (lastMoveTimer.Seconds() > randomMoveTime) Idle();
}

void CharacterAI::CloseToThePlayer() {
    if (IsDead() || weaponAction == ACTION(ThrowingGrenade)) return;
    if (!healing && soundManager) soundManager->PlayFollowSound();
    SetSpeed(runSpeed);
    lastMoveTimer.Reset();
    ResumeAgent();
    // A self-heal started in the same frame runs on to its end, which clears `healing`.
    if (weaponAction != ACTION(Healing)) weaponAction = ACTION(Wait);
    SetRotationUpdate(true);
    attackMode = false;
    tempPath.Clear();
    if (Object* player = Player()) NavMesh::CalculatePath(object().position(), player->position(), -1, tempPath);
    movementAction = ACTION(GoingToThePlayer);
}

void CharacterAI::GoingToThePlayer() {
    if (state) state->BotCameraDisaim();
    if (navAgent && navAgent->enabled() && !tempPath.empty()) navAgent->SetPath(tempPath);
    Object* player = Player();
    bool arrived = !player || AIHelper::ArrivedAtPosition(object().position(), player->position(), kRunBackArrival);
    if (arrived || lastMoveTimer.Seconds() > kRunBackSeconds) {
        Idle();
        if (weaponAction != ACTION(Healing)) weaponAction = ACTION(SearchForEnemies);
    }
}

void CharacterAI::TakeAWalk() {
    maxDistanceFromPlayer = Random::Range(maxDistanceRange.x, maxDistanceRange.y);
    randomMoveTime = static_cast<float>(Random::Range(3, 5));
    ResumeAgent();
    lastMoveTimer.Reset();
    SetSpeed(walkSpeed);
    newPos = object().position() + Vec3(Random::Range(-kStrollReach, kStrollReach),
                                        Random::Range(-kStrollReach, kStrollReach),
                                        Random::Range(-kStrollReach, kStrollReach));
    SetDestination(newPos);
    movementAction = ACTION(GoingToNewPosition);
}

void CharacterAI::Walking() {
    if (navAgent && navAgent->enabled()) navAgent->Move(object().forward() * walkSpeed * Time::delta);
    if (lastMoveTimer.Seconds() > randomMoveTime) Idle();
}

void CharacterAI::MakeAction(Object* actionTransform, const std::string& actionType) {
    if (IsDead()) return;
    actionObj = actionTransform;
    actionName = actionType;
    ResumeAgent();
    if (actionTransform) SetDestination(actionTransform->position());
    weaponAction = ACTION(Wait);
    movementAction = ACTION(GoingToAction);
    lastMoveTimer.Reset();
    if (soundManager) soundManager->PlayRandomActionSound();
}

void CharacterAI::GoingToAction() {
    if (actionObj && AIHelper::ArrivedAtPosition(object().position(), actionObj->position(), kActionReach))
        actionObj->SendMessage(actionName, Value(&object()), true);
    // The receiver may have set other steps; only a trip still under way times out.
    if (movementAction == ACTION(GoingToAction) && (!actionObj || lastMoveTimer.Seconds() > kActionTripSeconds)) Idle();
}

}  // namespace game
