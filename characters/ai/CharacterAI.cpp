// The team AI's life: creation, the hand-over between the player and the AI,
// death and the pause during scripted actions.
#include "characters/ai/CharacterAI.h"

#include "characters/member/AnimationController.h"
#include "characters/member/PlayerDamageReciever.h"
#include "characters/member/PlayerStateMachine.h"
#include "characters/sound/SoundManager.h"
#include "characters/weapons/WeaponController.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/CharacterMotor.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Application.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Reflection.h"
#include "level/gui/InGameGUI.h"
#include "level/progress/UpgradeInfo.h"
#include "level/runtime/LevelControl.h"
#include "missions/actions/UniversalActionTrigger.h"

namespace game {

COMPONENT(CharacterAI, Component) {
    FIELD(maxDistanceRange);
    FIELD(minDistanceRange);
    FIELD(walkSpeed);
    FIELD(runSpeed);
    FIELD(viewDistance);
    FIELD(botDamageMult);
    FIELD(botDamageRecMult);
    FIELD(healAction);
    FIELD(meleeLevel);
    FIELD(botId);
    FIELD(selectable);
    FIELD(characterInSector);
    FIELD(showDebugTarget);
    FIELD(debugTarget);
    MESSAGE(PlayerNeedHelp);
    MESSAGE(FindIfWeaponNotAllowed);
}

namespace {
constexpr float kAiVoiceBlend = 1;  // fully positional
constexpr float kPlayerVoiceBlend = 0.2f;
constexpr float kAimGrenadeFade = 0.1f;    // seconds
constexpr float kWeaponCheckDelay = 0.5f;  // seconds after the hand-over
constexpr float kDebugSpeedFactor = 3;
constexpr float kGroundProbeLift = 0.5f;  // metres above the feet
constexpr float kGroundProbeLength = 200;
}  // namespace

bool CharacterAI::IsControlled() const { return state && state->controlledByPlayer; }

bool CharacterAI::IsDead() const { return state && state->damage && state->damage->dead; }

Object* CharacterAI::Player() const { return currentPlayer.Get(); }

void CharacterAI::OnCreate() {
    soundManager = GetComponent<SoundManager>();
    // New stopwatches count from the game's start: a bot met by a strong
    // enemy may throw its first grenade at once.
    actionTimer = Timer{};
    lastMoveTimer = Timer{};
    lastGrenadeTimer = Timer{};
    charCont = GetComponent<CharacterController>();
    charMot = GetComponent<CharacterMotor>();
    state = GetComponent<PlayerStateMachine>();
    navAgent = GetComponent<NavMeshAgent>();
    navObstacle = GetComponent<NavMeshObstacle>();
    thisTransform = &object();
    thisCollider = GetComponent<BoxCollider>();
    movementAction = ACTION(Wait);
    weaponAction = ACTION(SearchForEnemies);
    // Members run at slightly different speeds.
    randomWaitTime = Random::Range(3.0f, 6.0f);
    runSpeed = Random::Range(4.5f, 5.5f);
    if (!IsControlled()) EnableAI();
    if (debugTarget) debugTarget->SetActive(showDebugTarget);
    if (healAction) {
        if (auto* trigger = healAction->GetComponent<UniversalActionTrigger>())
            trigger->actionTime = UpgradeInfo::GetTeamReviveTime();
    }
}

void CharacterAI::OnStart() {
    if (IsControlled() || !state || !state->weaponCont) return;
    FindBestWeapon();
    state->weaponCont->SelectWeapon(bestWeapon);
}

void CharacterAI::OnFrame() {
    // Scene data may leave the player's own member's AI switched on.
    if (IsControlled()) return;
    weaponPosition = object().position() + Vec3(0, kEyeHeight, 0);
    // Copies: a step may replace either callable while it runs.
    Action move = movementAction;
    move();
    Action weapon = weaponAction;
    weapon();
}

void CharacterAI::Wait() {}

void CharacterAI::DebugSpeedUp() {
    if (!Application::IsEditor()) return;
    if (Input::GetKey("v"))
        SetSpeed(kDebugSpeedFactor * runSpeed);
    else if (Input::GetKeyUp("v"))
        SetSpeed(runSpeed);
}

void CharacterAI::SetVoiceSpatialBlend(float blend) {
    if (soundManager && soundManager->audioSrc) soundManager->audioSrc->spatialBlend = blend;
}

void CharacterAI::ResetAimGrenadeClip() {
    if (state && state->aniCont && state->aniCont->thisAnimation)
        state->aniCont->thisAnimation->Blend("RickAimGrenade", 0, kAimGrenadeFade);
}

void CharacterAI::SetSpeed(float val) {
    if (navAgent) navAgent->speed = val;
}

void CharacterAI::SetRotationUpdate(bool on) {
    if (navAgent) navAgent->updateRotation = on;
}

void CharacterAI::ResumeAgent() {
    if (navAgent && navAgent->enabled()) navAgent->Resume();
}

void CharacterAI::StopAgent() {
    if (navAgent && navAgent->enabled()) navAgent->Stop();
}

void CharacterAI::SetDestination(Vec3 position) {
    if (navAgent && navAgent->enabled()) navAgent->SetDestination(position);
}

bool CharacterAI::InMovementHoldingStep() {
    return weaponAction == ACTION(StabbingAction) || weaponAction == ACTION(ThrowingGrenade) ||
           weaponAction == ACTION(EndThrow) || weaponAction == ACTION(RotateToPlayer);
}

// A grenade still shown in the hand was aimed and never released: the
// pending end of a throw puts it away by itself.
void CharacterAI::RecoverFromHoldingStep() {
    bool aimedGrenade = weaponAction == ACTION(ThrowingGrenade);
    Idle();
    SetRotationUpdate(true);
    if (!aimedGrenade || !state || !state->weaponCont) return;
    ResetAimGrenadeClip();
    state->weaponCont->EndThrowGrenade();
}

// Only a free member can be holding an aimed grenade: a lock or a long action
// hides the gun for reasons of its own and gives it back itself.
void CharacterAI::PutAwayUnthrownGrenade() {
    if (!state || !state->weaponCont || IsDead() || state->lockedState || state->semiLockedState) return;
    WeaponController& weapons = *state->weaponCont;
    int slot = weapons.currentWeapon;
    Object* gun = slot >= 0 && slot < static_cast<int>(weapons.weapons.size()) ? weapons.weapons[slot].Get() : nullptr;
    bool gunHidden = gun && slot != WeaponController::kKnifeSlot && !gun->activeSelf();
    bool grenadeShown = weapons.grenadeTransform && weapons.grenadeTransform->activeSelf();
    if (gunHidden || grenadeShown) weapons.EndThrowGrenade();
}

// A member handed over in mid-air, higher than the agent reaches down to the
// mesh, would hang there: with its motor off nothing else lets it fall.
void CharacterAI::PutAgentOnMesh() {
    if (!navAgent || navAgent->isOnNavMesh()) return;
    RaycastHit ground;
    if (Physics::Raycast(object().position() + Vec3(0, kGroundProbeLift, 0), Vec3(0, -1, 0), ground, kGroundProbeLength,
                         Layers::kLevelMask))
        navAgent->Warp(ground.point);
    if (!navAgent->isOnNavMesh())
        Log::Warning("{}: no walkable ground below the member for its team AI", object().Path());
}

void CharacterAI::EnableAI() {
    SetVoiceSpatialBlend(kAiVoiceBlend);
    PutAwayUnthrownGrenade();
    if (state && state->weaponCont) state->weaponCont->overallDamage = botDamageMult;
    if (state && state->damage) state->damage->overallDamage = botDamageRecMult;
    ResetAimGrenadeClip();
    if (state && state->inGameGui && state->inGameGui->levelControl) {
        LevelControl& levelControl = *state->inGameGui->levelControl;
        int current = levelControl.currentCharacterId;
        if (current >= 0 && current < static_cast<int>(levelControl.characterTeam.size()))
            currentPlayer = levelControl.characterTeam[current];
    }
    if (charMot) charMot->SetEnabled(false);
    if (navObstacle) navObstacle->SetEnabled(false);
    if (navAgent) {
        navAgent->SetEnabled(true);
        PutAgentOnMesh();
        navAgent->Stop();
    }
    if (thisCollider) thisCollider->SetEnabled(true);
    weaponAction = ACTION(Wait);
    if (!(state && state->semiLockedState)) {
        Idle();
        weaponAction = ACTION(SearchForEnemies);
    }
    CancelCalls(ACTION(FindIfWeaponNotAllowed));
    CallAfter(kWeaponCheckDelay, ACTION(FindIfWeaponNotAllowed));
}

void CharacterAI::DisableAI() {
    SetVoiceSpatialBlend(kPlayerVoiceBlend);
    PutAwayUnthrownGrenade();
    if (state && state->weaponCont) state->weaponCont->overallDamage = 1;
    if (state && state->damage) state->damage->overallDamage = 1;
    ResetAimGrenadeClip();
    if (charCont) charCont->SetEnabled(true);
    if (charMot) {
        charMot->SetEnabled(true);
        if (!(state && state->semiLockedState)) charMot->canControl = true;
    }
    if (navObstacle) navObstacle->SetEnabled(true);
    if (navAgent) navAgent->SetEnabled(false);
    if (thisCollider) thisCollider->SetEnabled(false);
    // A weapon change still pending would swap the player's gun half a second in.
    CancelCalls(ACTION(FindIfWeaponNotAllowed));
    movementAction = ACTION(Wait);
    weaponAction = ACTION(Wait);
    if (state) state->BotCameraDisaim();
    if (state && state->inGameGui && state->inGameGui->levelControl) {
        // The stored sector goes stale when the member is moved without
        // crossing a portal; the ground it stands on tells the truth.
        LevelControl& level = *state->inGameGui->levelControl;
        characterInSector = level.SectorUnder(object(), characterInSector);
        level.RevealSector(characterInSector);
    }
}

void CharacterAI::DeathMode() {
    healing = false;
    selectable = false;
    if (navAgent) navAgent->SetEnabled(false);
    if (thisCollider) thisCollider->SetEnabled(false);
    CancelCalls(ACTION(FindIfWeaponNotAllowed));
    movementAction = ACTION(Wait);
    weaponAction = ACTION(Wait);
    if (state) state->BotCameraDisaim();
    targetObject.Reset();
}

void CharacterAI::StopDuringAction() {
    if (IsControlled()) return;
    movementAction = ACTION(Wait);
    weaponAction = ACTION(Wait);
    StopAgent();
}

void CharacterAI::ResumeFromAction() {
    if (IsControlled()) return;
    Log::Info("resuming");
    Idle();
    weaponAction = ACTION(SearchForEnemies);
}

}  // namespace game
