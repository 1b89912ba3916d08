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
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/CharacterMotor.h"
#include "engine/scene/Reflection.h"
#include "level/gui/InGameGUI.h"
#include "level/runtime/LevelControl.h"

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
    FIELD(showDebugTarget);
    FIELD(debugTarget);
    MESSAGE(PlayerNeedHelp);
}

namespace {
constexpr float kAiVoiceBlend = 1;  // fully positional
constexpr float kPlayerVoiceBlend = 0.2f;
}  // namespace

bool CharacterAI::IsControlled() const { return state && state->controlledByPlayer; }

void CharacterAI::OnCreate() {
    soundManager = GetComponent<SoundManager>();
    actionTimer.Reset();
    lastMoveTimer.Reset();
    lastGrenadeTimer.Reset();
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
}

void CharacterAI::OnFrame() {
    weaponPosition = object().position() + Vec3(0, 1.6f, 0);
    Action move = movementAction;
    move();
    Action weapon = weaponAction;
    weapon();
}

void CharacterAI::Wait() {}

void CharacterAI::SetVoiceSpatialBlend(float blend) {
    if (soundManager && soundManager->audioSrc) soundManager->audioSrc->spatialBlend = blend;
}

void CharacterAI::ResetAimGrenadeClip() {
    if (state && state->aniCont && state->aniCont->thisAnimation)
        state->aniCont->thisAnimation->Blend("RickAimGrenade", 0, 0.1f);
}

void CharacterAI::EnableAI() {
    SetVoiceSpatialBlend(kAiVoiceBlend);
    if (state && state->weaponCont) state->weaponCont->overallDamage = botDamageMult;
    if (state && state->damage) state->damage->overallDamage = botDamageRecMult;
    ResetAimGrenadeClip();
    if (state && state->inGameGui && state->inGameGui->levelControl) {
        LevelControl& level = *state->inGameGui->levelControl;
        int current = level.currentCharacterId;
        if (current >= 0 && current < static_cast<int>(level.characterTeam.size()))
            currentPlayer = level.characterTeam[current];
    }
    if (charMot) charMot->SetEnabled(false);
    if (navObstacle) navObstacle->SetEnabled(false);
    if (navAgent) {
        navAgent->SetEnabled(true);
        navAgent->Stop();
    }
    if (thisCollider) thisCollider->SetEnabled(true);
    weaponAction = ACTION(Wait);
    if (!(state && state->semiLockedState)) {
        Idle();
        weaponAction = ACTION(SearchForEnemies);
    }
}

void CharacterAI::DisableAI() {
    SetVoiceSpatialBlend(kPlayerVoiceBlend);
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
    movementAction = ACTION(Wait);
    weaponAction = ACTION(Wait);
    if (state) state->BotCameraDisaim();
    if (state && state->inGameGui && state->inGameGui->levelControl)
        state->inGameGui->levelControl->RevealSector(characterInSector);
}

void CharacterAI::DeathMode() {
    healing = false;
    selectable = false;
    if (navAgent) navAgent->SetEnabled(false);
    if (thisCollider) thisCollider->SetEnabled(false);
    movementAction = ACTION(Wait);
    weaponAction = ACTION(Wait);
    if (state) state->BotCameraDisaim();
    targetObject.Reset();
}

void CharacterAI::StopDuringAction() {
    if (IsControlled()) return;
    movementAction = ACTION(Wait);
    weaponAction = ACTION(Wait);
    if (navAgent) navAgent->Stop();
}

void CharacterAI::ResumeFromAction() {
    if (IsControlled()) return;
    Log::Info("resuming");
    Idle();
    weaponAction = ACTION(SearchForEnemies);
}

void CharacterAI::Idle() { movementAction = ACTION(Wait); }

namespace {
constexpr float kActionReach = 1;  // metres from the point at which a sent member acts
}  // namespace

void CharacterAI::MakeAction(Object* target, const std::string& message) {
    actionObj = target;
    actionName = message;
    if (navAgent && navAgent->enabled() && target) {
        navAgent->Resume();
        navAgent->SetDestination(target->position());
    }
    movementAction = ACTION(GoToAction);
}

void CharacterAI::GoToAction() {
    if (!actionObj) return Idle();
    if (glm::distance(object().position(), actionObj->position()) > kActionReach) return;
    Idle();
    actionObj->SendMessage(actionName, Value(&object()));
}

void CharacterAI::TakeAWalk() { movementAction = ACTION(Wait); }

void CharacterAI::SearchForEnemies() {}

void CharacterAI::SetAttack() { attackMode = static_cast<bool>(targetObject); }

void CharacterAI::SetSpeed(float val) {
    if (navAgent) navAgent->speed = val;
}

void CharacterAI::PlayerNeedHelp() {}

}  // namespace game
