// The gunman's set-up, its frame, perception and the small queries.
#include "enemies/gunmen/Ubot.h"

#include "enemies/damage/MainDamageReciever.h"
#include "enemies/gunmen/AISoundManager.h"
#include "enemies/gunmen/UbotAnimation.h"
#include "enemies/gunmen/UbotWeapon.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "level/gui/InGameGUI.h"
#include "level/queries/AIHelper.h"
#include "level/queries/LevelUtils.h"
#include "level/runtime/LevelControl.h"

namespace game {

COMPONENT(Ubot, ProtoEnemy) {
    FIELD(wasBornInEditor);
    FIELD(weapon);
    FIELD(closeAttackDamage);
    FIELD(waitAtStart);
    FIELD(enemies);
    FIELD(level);
    FIELD(attackDistance);
    FIELD(criticalHitChance);
    FIELD(criticalHitTsreshold);
    FIELD(autoHitTsreshold);
    FIELD(viewDistance);
    FIELD(lastActionPosition);
    FIELD(walkSpeed);
    FIELD(runSpeed);
    FIELD(reaction);
    FIELD(stabReaction);
    FIELD(enemyMesh);
    FIELD(toPlayerRotateSpeed);
    MESSAGE(HearSound);
    MESSAGE(makeInstantAttack);
    MESSAGE(makeEnemyWait);
    MESSAGE_AS("BackStab", BackStabMessage);
    MESSAGE(FrontStab);
    MESSAGE(KillMain);
    MESSAGE(MainRevive);
    MESSAGE(HurtTarget);
    MESSAGE(EndFrontStab);
}

// A kind with set-up of its own, like ShieldMan, calls the same two steps and puts its work
// between them.
void Ubot::OnCreate() {
    SetUpBrain();
    OnFirstStart();
}

void Ubot::SetUpBrain() {
    // Wait has an empty body, so running the current action does nothing until a real one is set.
    currentAction = ACTION(Wait);
    nextAction = ACTION(Wait);
    object().name += " " + std::to_string(object().GetHandle().slot);
    spawnTimer = Timer{};
    getTargetTimer = Timer{};
    stabRotationTimer = Timer{};
    attackTimer = Timer{};
    thisCollider = GetComponent<Collider>();
    SetPatrolPoints();
    if (Object* global = Find("_global")) inGameGui = global->GetComponent<InGameGUI>();
    thisTransform = &object();
}

void Ubot::OnFirstStart() {
    // A weapon set by content wins; otherwise the first child of the gun bone is used. This must
    // be settled before the weapon is handed to the weapon script and the damage receiver below.
    if (!weapon) {
        Object* bone = object().Find(kGunBonePath);
        if (bone && bone->childCount() > 0) weapon = bone->GetChild(0);
    }
    blobShadow = object().Find(kBlobShadowPath);
    head = object().Find(kHeadPath);
    lastDisturbTime = Timer{};
    lastMoveTimer = Timer{};
    lastTimeEnemyWasSeen = Timer{};
    lastStuckTime = Timer{};
    aniManager = GetComponent<UbotAnimation>();
    weaponScript = GetComponent<UbotWeapon>();
    mainDamageRec = GetComponent<MainDamageReciever>();
    navAgent = GetComponent<NavMeshAgent>();
    soundManager = GetComponent<AISoundManager>();
    path.Clear();
    // Starts the respawn clock now, whereas the bare timers above count from the start of the
    // game.
    spawnTimer.Reset();
    object().tag = "Gangster";
    if (aniManager) {
        aniManager->ManualSetup();
        aniManager->walkSpeed = walkSpeed;
        aniManager->runSpeed = runSpeed;
    }
    if (weaponScript) weaponScript->weapon = weapon;
    if (mainDamageRec) {
        mainDamageRec->weapon = weapon;
        mainDamageRec->wasBornInEditor = wasBornInEditor;
        // Replaces the threshold set by content: a default health of 100 gives 20, so a hit must
        // take more than a fifth of it to count as critical.
        if (autoHitTsreshold) criticalHitTsreshold = mainDamageRec->defaultHealth / 5;
    }
    // The close attack depends on its clip; without one the brain does not use it.
    gotCloseAttack = aniManager && aniManager->standartAnimations.closeHit;
    if (aniManager) completeTurnTime = aniManager->GetTurnTime();
    if (!waitAtStart) Idle();
}

// Only the action and LegacyUpdate need a living enemy. The stab placement, the motion check and
// the re-targeting run for a dead one too, so a body killed by a stab can still be moved into
// place.
void Ubot::OnFrame() {
    bool alive = mainDamageRec && !mainDamageRec->dead;
    if (alive) {
        currentAction();
        LegacyUpdate();
    }
    if (stabInProcess) LerpingPosRot();
    inMotion = navAgent && glm::length(navAgent->velocity()) > kMovingSpeed;
    if (inMotion) {
        checkingIfStuck = false;
        lastStuckTime.Reset();
    } else if (currentAction == ACTION(Patroling)) {
        // Standing still counts as being stuck only on patrol, since idling or aiming enemies
        // stand on purpose.
        CheckIfStuck();
    }
    // Read after the action has run, so it already names the action that one may have switched to.
    currentActionName = currentAction.Name();
    if (instantAttackMode && getTargetTimer.Seconds() > kRetargetSeconds) {
        TargetNearestMember();
        getTargetTimer.Reset();
    }
}

// The first standing frame starts the clock and later ones compare it with the limit. OnFrame
// clears the flag when the agent moves, so the 5 s begin anew after each move.
void Ubot::CheckIfStuck() {
    if (!checkingIfStuck) {
        lastStuckTime.Reset();
        checkingIfStuck = true;
    } else if (lastStuckTime.Seconds() > kStuckSeconds) {
        FindPlaceToHide();
    }
}

// ------------------------------------------------------------- perception

void Ubot::TargetNearestMember(float sideStep) {
    Object* member = LevelUtils::GetAvailablePlayer(object().position());
    // With no member available the old target and destination stay in force.
    if (!member) return;
    targetObject = member;
    destinationPosition = member->position() + member->right() * sideStep;
}

// More than a query: a sighting also sets the target, the destination and the time last seen.
// ArrivedAtPosition and FartherThan measure to that destination, so callers look first and test
// the distance afterwards.
bool Ubot::FoundEnemy() {
    bool seen =
        AIHelper::FoundEnemy(object(), static_cast<float>(viewDistance), kViewAngle, static_cast<uint32_t>(enemies));
    // In this mode the nearest member becomes the target even when out of sight; the result still
    // tells only whether someone was seen.
    if (instantAttackMode) {
        TargetNearestMember();
        return seen;
    }
    if (!seen) return false;
    if (soundManager) soundManager->SearchReaction();
    targetObject = AIHelper::enemy.get();
    if (aniManager) aniManager->HeadStartPointTo(targetObject);
    if (targetObject) destinationPosition = targetObject->position();
    lastTimeEnemyWasSeen.Reset();
    completelyCalm = false;
    return true;
}

// Stays true on every call until the next sighting restarts the timer.
bool Ubot::LostEnemy() {
    if (lastTimeEnemyWasSeen.Seconds() <= kLostSeconds) return false;
    if (aniManager) aniManager->ReleaseHeadTarget();
    return true;
}

// Measures to destinationPosition, not to the target itself. Both this test and FartherThan are
// strict, so at exactly 10 m neither holds for a distance of 10.
bool Ubot::ArrivedAtPosition(float targetDistance) {
    return glm::distance(object().position(), destinationPosition) < targetDistance;
}

bool Ubot::FartherThan(float distance) const {
    return glm::distance(object().position(), destinationPosition) > distance;
}

float Ubot::GetYAngle(Vec3 from, Vec3 to) {
    // Dropping the heights leaves the angle on the ground: (0, 5, 1) and (0, 0, 1) are 0 degrees
    // apart.
    from.y = 0;
    to.y = 0;
    return math::Angle(from, to);
}

bool Ubot::BotCanHear() {
    if (instantAttackMode) return false;
    // A noise must not break off these actions. Those not listed, such as patrolling and idling,
    // can still hear.
    for (const Action& deaf : {ACTION(Pursuiting), ACTION(Wait), ACTION(TurningToTarget), ACTION(AimingProcess),
                               ACTION(GettingHit), ACTION(Reloading)})
        if (currentAction == deaf) return false;
    return true;
}

// Takes only the yaw from the wanted rotation, so a target above or below does not tip the body.
void Ubot::FaceYaw(Quat wanted) {
    Vec3 euler = math::EulerAngles(object().rotation());
    euler.y = math::EulerAngles(wanted).y;
    object().SetRotation(math::Euler(euler));
}

bool Ubot::RotateToTarget() {
    if (targetObject) {
        Vec3 toTarget = targetObject->position() - object().position();
        // A target at the very same position gives no direction to look in.
        if (glm::length(toTarget) > 0) {
            Quat look = math::LookRotation(toTarget);
            // At speed 5 and a frame of 0.02 s this covers a tenth of the remaining turn, so the
            // turn slows as it closes in.
            FaceYaw(math::Slerp(object().rotation(), look, Time::delta * toPlayerRotateSpeed));
        }
    }
    // Looks again on each call, so even a caller that drops the result gets the target and
    // destination refreshed.
    return FoundEnemy();
}

// ------------------------------------------------------------- the agent

void Ubot::SetAgentSpeed(float speed) {
    if (navAgent) navAgent->speed = speed;
}

void Ubot::Navigate(Vec3 pos) {
    // The request is dropped, not kept, while the agent is off, so the agent has to be enabled
    // first.
    if (AgentEnabled()) navAgent->SetDestination(pos);
}

// ------------------------------------------------------------- modes and the pool

void Ubot::makeEnemyWait() { enemyIsWaitingAtPlace = true; }

void Ubot::makeInstantAttack(bool val) { instantAttackMode = val; }

bool Ubot::CheckForAvailableToRespawn() {
    if (spawnTimer.Seconds() < kRespawnAfter) return false;
    if (currentAction == ACTION(Pursuiting) || currentAction == ACTION(InAiming)) return false;
    Camera* camera = LevelControl::playerCamera.get().Get();
    // With no camera to judge visibility, only a dead enemy may be respawned.
    if (!camera) return mainDamageRec && mainDamageRec->dead;
    // Compared as squares: 20 is a distance of about 4.5 m.
    if (LevelUtils::GetSqrMagnitude(camera->object().position(), object().position()) < kRespawnCameraSqr) return false;
    bool seen = enemyMesh && LevelUtils::IsVisibleByCamera(*camera, *enemyMesh);
    // A living enemy qualifies only out of view, a dead one even in view. Without a mesh the enemy
    // counts as unseen.
    return !seen || (mainDamageRec && mainDamageRec->dead);
}

}  // namespace game
