#include "characters/member/PlayerDamageReciever.h"

#include "characters/ai/CharacterAI.h"
#include "characters/controls/VantarGamepad.h"
#include "characters/member/AnimationController.h"
#include "characters/member/MotorMotionInput.h"
#include "characters/member/PlayerStateMachine.h"
#include "characters/sound/SoundManager.h"
#include "characters/weapons/WeaponController.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/CharacterMotor.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/settings/Settings.h"
#include "level/gui/InGameGUI.h"
#include "level/progress/UpgradeInfo.h"
#include "level/runtime/LevelControl.h"

#include <string>

namespace game {

COMPONENT(PlayerDamageReciever, Component) {
    FIELD(health);
    FIELD(showBlood);
    FIELD(healthRestoreSpeed);
    FIELD(restoreHealthAfter);
    FIELD(healSound);
    FIELD(restoreHealthUpon);
    FIELD(critHealth);
    FIELD(critModeUpon);
    FIELD(healAction);
    FIELD(fallRotationTime);
    MESSAGE(GetDamage);
    MESSAGE(AnimationHurt);
    MESSAGE(Kill);
    MESSAGE(KillOld);
    MESSAGE(Revive);
    MESSAGE(InjectHealthPack);
    MESSAGE(InvSet);
}

namespace {

constexpr const char* kDifficultyTable = "Settings/Difficulty";
constexpr int kDefaultDifficulty = 1;
constexpr float kBloodSeconds = 1;
constexpr float kSwitchDelaySeconds = 2;
constexpr float kDeathDrop = 0.25f;  // metres the controlled member sinks as it falls
constexpr float kSlopeProbeHeight = 1;
constexpr float kSlopeProbeLength = 2;
constexpr float kReviveHealth = 50;
constexpr float kFullHealth = 100;

constexpr int kMemberLayer = 8;
constexpr int kLivingBoneLayer = 12;
constexpr int kDeadMemberLayer = 15;

}  // namespace

bool PlayerDamageReciever::IsControlled() const { return state && state->controlledByPlayer; }

// ---------------------------------------------------------------- set-up

void PlayerDamageReciever::ReadDifficulty() {
    auto text = Resources::LoadText(kDifficultyTable);
    if (!text) {
        Log::Warning("{}: no difficulty table \"{}\"; the defaults stand", object().Path(), kDifficultyTable);
        return;
    }
    int difficulty = Settings::GetInt("Difficulty", kDefaultDifficulty);
    auto lines = text::Split(*text, '\n');
    if (difficulty < 0 || difficulty >= static_cast<int>(lines.size())) {
        Log::Error("{}: no line {} for the stored difficulty", kDifficultyTable, difficulty + 1);
        return;
    }
    auto fields = text::Split(lines[difficulty], ':');
    float values[4] = {};
    bool good = fields.size() >= 5;
    for (int i = 0; good && i < 4; ++i) good = text::ParseFloat(text::Trim(fields[i + 1]), values[i]);
    if (!good) {
        Log::Error("{}:{}: a difficulty line is name:damage:ceiling:re-arm:speed", kDifficultyTable, difficulty + 1);
        return;
    }
    damageMultiplyer = values[0] * UpgradeInfo::GetTeamHealth();
    restoreHealthUpon = values[1];
    critModeUpon = values[2];
    healthRestoreSpeed = values[3];
}

void PlayerDamageReciever::OnCreate() {
    ReadDifficulty();
    fallRotationTimer = Timer{};
}

void PlayerDamageReciever::OnStart() {
    Object* camera = Find("PlayerCamera");
    playerCamera = camera ? camera : MotorMotionInput::cameraObject.get().Get();
    // A new stopwatch counts from the game's start: a member that starts low
    // on health regenerates from its first frame.
    healthRestoreTimer = Timer{};
    bloodSplash = Prefab::Load("Prefabs/Particles/BloodOrigin");
    thisAni = GetComponent<Animation>();
    state = GetComponent<PlayerStateMachine>();
    charAI = GetComponent<CharacterAI>();
    SetPhysicsOff();
    oneBeatSound = Resources::Load<AudioClip>("Sounds/Player/OneHeartBeat");
    endHeartbeat = Resources::Load<AudioClip>("Sounds/Player/HeartBeatEnd");
    heartBeatTimer = Timer{};
}

namespace {
SoundManager* SoundsOf(const Ref<PlayerStateMachine>& state) {
    return state && state->aniCont ? state->aniCont->soundManager.Get() : nullptr;
}
AudioSource* VoiceOf(const Ref<PlayerStateMachine>& state) {
    SoundManager* sounds = SoundsOf(state);
    return sounds ? sounds->audioSrc.Get() : nullptr;
}
}  // namespace

// ---------------------------------------------------------------- damage

void PlayerDamageReciever::AnimationHurt(float val) { GetDamage(DamageParams(&object(), object().position(), 0, val)); }

void PlayerDamageReciever::GetDamage(DamageParams damage) {
    if (SoundManager* sounds = SoundsOf(state)) sounds->PlayerHitSound();
    InGameGUI* gui = state ? state->inGameGui.Get() : nullptr;
    Object* shooter = damage.shootSource.Get();
    if (!temporaryInvincible) {
        // Full damage from straight ahead of the camera, none from straight behind it.
        float angle = 180;
        if (playerCamera && shooter)
            angle = math::Angle(playerCamera->position() - shooter->position(), playerCamera->forward());
        health -= damage.damage * (angle / 180) * damageMultiplyer * overallDamage;
        healthRestoreTimer.Reset();
        if (IsControlled() && gui) {
            gui->ShowDamageRing(shooter ? shooter->position() : object().position());
            gui->UpdateHealthText(health);
        }
        if (health < critHealth && allowCritMode) {
            health = critHealth;
            CriticalDamage();
        }
    }
    if (showBlood) {
        if (bloodSplash) {
            Object* blood = World::Get().Instantiate(*bloodSplash, damage.hitPoint, math::kIdentityRotation);
            World::Get().Destroy(blood, kBloodSeconds);
        }
        if (state && state->aniCont) state->aniCont->AnimateGettingHit();
    }
    if (IsControlled() && gui) gui->ShowScreenBlood();
    if (health <= 0 && !dead) Kill();
    if (IsControlled()) {
        if (gui && gui->levelControl) gui->levelControl->SendMessageToTeam("PlayerNeedHelp");
    } else if (charAI && shooter != &object()) {
        // A landing or a failed stab names the member itself: nothing to shoot back at.
        charAI->targetObject = shooter;
        charAI->SetAttack();
    }
}

void PlayerDamageReciever::CriticalDamage() {
    allowCritMode = false;
    healthRestoreTimer.Reset();
    criticalDamageMode = true;
    heartBeatTimer.Reset();
    temporaryInvincible = true;
    if (IsControlled() && state->inGameGui) state->inGameGui->lockScreenBlood = true;
}

// ---------------------------------------------------------------- frame steps

void PlayerDamageReciever::OnFrame() {
    if (deadByFall) {
        SetFallVelocity(state ? state->lastVelocity : Vec3(0));
        deadByFall = false;
    }
    if (!dead) HealthRestore();
    if (!allowCritMode && !dead) MakeBeatSound();
    if (needFallRotation) {
        float t = fallRotationTimer.Seconds();
        object().SetRotation(math::Lerp(object().rotation(), targetRotation, t / fallRotationTime));
        if (t > fallRotationTime) needFallRotation = false;
    }
}

void PlayerDamageReciever::HealthRestore() {
    if (healthRestoreTimer.Seconds() > restoreHealthAfter) {
        temporaryInvincible = false;
        // No clamp: the last step may pass the ceiling.
        if (health < restoreHealthUpon) health += Time::delta * healthRestoreSpeed;
    }
    if (health > critModeUpon) {
        if (!allowCritMode) {
            if (AudioSource* voice = VoiceOf(state)) {
                voice->Stop();
                if (endHeartbeat) voice->PlayOneShot(endHeartbeat);
            }
        }
        allowCritMode = true;
        if (IsControlled() && state->inGameGui) state->inGameGui->lockScreenBlood = false;
    }
    if (IsControlled() && state->inGameGui) state->inGameGui->UpdateHealthText(health);
}

void PlayerDamageReciever::MakeBeatSound() {
    float beat = oneBeatSound ? oneBeatSound->length() : 0.0f;
    if (heartBeatTimer.Seconds() <= beat) return;
    if (AudioSource* voice = VoiceOf(state); voice && oneBeatSound) voice->PlayOneShot(oneBeatSound);
    heartBeatTimer.Reset();
}

void PlayerDamageReciever::InjectHealthPack() {
    if (AudioSource* voice = VoiceOf(state); voice && healSound) voice->PlayOneShot(healSound);
    health = std::min(health + kFullHealth, kFullHealth);
    if (IsControlled() && state->inGameGui) {
        state->inGameGui->UpdateHealthText(health);
        state->inGameGui->ShowScreenHeal();
    }
}

void PlayerDamageReciever::InvSet(bool val) { debugImmortal = val; }

// ---------------------------------------------------------------- body physics

void PlayerDamageReciever::SetPhysicsOff() {
    object().layer = kMemberLayer;
    if (Object* rig = object().Find("metarig")) {
        for (Rigidbody* body : rig->GetComponentsInChildren<Rigidbody>(true)) {
            body->useGravity = false;
            body->isKinematic = true;
            if (Collider* c = body->collider()) c->SetTrigger(true);
            body->object().layer = kLivingBoneLayer;
        }
    }
    if (thisAni) thisAni->SetEnabled(true);
}

void PlayerDamageReciever::SetPhysicsOn() {
    object().layer = kDeadMemberLayer;
    for (Rigidbody* body : object().GetComponentsInChildren<Rigidbody>(true)) {
        if (Collider* c = body->collider()) c->SetTrigger(false);
        body->useGravity = true;
        body->isKinematic = false;
        body->object().layer = kDeadMemberLayer;
        body->WakeUp();
    }
    if (thisAni) thisAni->SetEnabled(false);
}

void PlayerDamageReciever::MakeDeadForEnemies() {
    object().layer = kDeadMemberLayer;
    for (Rigidbody* body : object().GetComponentsInChildren<Rigidbody>(true)) body->object().layer = kDeadMemberLayer;
}

void PlayerDamageReciever::SetFallVelocity(Vec3 vel) {
    Log::Info("{}: fall velocity ({}, {}, {})", object().name, vel.x, vel.y, vel.z);
    for (Rigidbody* body : object().GetComponentsInChildren<Rigidbody>(true))
        body->AddForce(vel, ForceMode::VelocityChange);
}

// ---------------------------------------------------------------- death

void PlayerDamageReciever::DisableAIForDeath() {
    if (!charAI) return;
    charAI->DeathMode();
    charAI->SetEnabled(false);
    if (charAI->navAgent) charAI->navAgent->updateRotation = false;
}

void PlayerDamageReciever::ShowWeaponInHand(bool show) {
    if (!state || !state->weaponCont) return;
    auto& slots = state->weaponCont->weapons;
    int slot = state->weaponCont->currentWeapon;
    if (slot >= 0 && slot < static_cast<int>(slots.size()) && slots[slot]) slots[slot]->SetActive(show);
}

void PlayerDamageReciever::Kill() {
    if (state) state->KillMain();
    MakeDeadForEnemies();
    DisableAIForDeath();
    if (SoundManager* sounds = SoundsOf(state)) sounds->PlayerDeathSound();
    ShowWeaponInHand(false);
    if (state && state->aniCont) state->aniCont->AnimateDeath();
    if (auto* controller = GetComponent<CharacterController>()) controller->SetEnabled(false);
    dead = true;
    if (IsControlled()) {
        CallAfter(kSwitchDelaySeconds, ACTION(SwitchPlayer));
        object().SetPosition(object().position() - Vec3(0, kDeathDrop, 0));
    }
    float fallSeconds = state && state->aniCont ? state->aniCont->ClipLength("DeathFall") : 0.0f;
    CallAfter(fallSeconds, ACTION(Laying));
    RaycastHit ground;
    Vec3 probe = object().position() + Vec3(0, kSlopeProbeHeight, 0);
    if (Physics::Raycast(probe, Vec3(0, -1, 0), ground, kSlopeProbeLength, Layers::kLevelMask)) {
        // No heading: the body also turns to the world's forward while it settles.
        targetRotation = math::FromToRotation(Vec3(0, 1, 0), ground.normal);
        fallRotationTimer.Reset();
        needFallRotation = true;
    }
    if (InGameGUI* gui = LevelControl::gameGui.get().Get(); gui && charAI)
        gui->AddDeathMarker(std::to_string(charAI->botId), &object());
}

void PlayerDamageReciever::SwitchPlayer() {
    if (state && state->inGameGui && state->inGameGui->vantarGamepad)
        state->inGameGui->vantarGamepad->SwitchToNextPlayer();
}

void PlayerDamageReciever::Laying() {
    if (state && state->aniCont) state->aniCont->AnimateDeathLaying();
    if (healAction) healAction->SendMessage("ShowUp");
}

void PlayerDamageReciever::KillOld() {
    SetPhysicsOn();
    MakeDeadForEnemies();
    DisableAIForDeath();
    if (SoundManager* sounds = SoundsOf(state)) sounds->PlayerDeathSound();
    ShowWeaponInHand(false);
    if (state) state->KillMain();
    if (auto* controller = GetComponent<CharacterController>()) controller->SetEnabled(false);
    dead = true;
    if (state && state->inGameGui) state->inGameGui->ShowDeathScreen();
}

// ---------------------------------------------------------------- revive

void PlayerDamageReciever::Revive() {
    targetRotation = math::kIdentityRotation;
    fallRotationTimer.Reset();
    needFallRotation = true;
    if (state && state->aniCont) state->aniCont->AnimateDeathRevive();
    float reviveSeconds = state && state->aniCont ? state->aniCont->ClipLength("DeathRevive") : 0.0f;
    CallAfter(reviveSeconds, ACTION(EndRevive));
}

void PlayerDamageReciever::InstantRevive() {
    if (thisAni) {
        for (const char* clip : {"DeathFall", "DeathLaying"}) {
            thisAni->Blend(clip, 0, 0);
            thisAni->Rewind(clip);
        }
    }
    if (healAction) healAction->SendMessage("Hide");
    // The death's pending steps and its slope tilt end with the revive.
    CancelCalls(ACTION(Laying));
    CancelCalls(ACTION(SwitchPlayer));
    needFallRotation = false;
    object().SetRotation(math::Euler(0, object().eulerAngles().y, 0));
    EndRevive();
}

void PlayerDamageReciever::EndRevive() {
    if (auto* controller = GetComponent<CharacterController>()) controller->SetEnabled(true);
    if (state) {
        if (state->weaponCont) state->weaponCont->SetEnabled(true);
        if (state->charMot) state->charMot->canControl = true;
        if (state->aniCont) state->aniCont->SetEnabled(true);
        state->semiLockedState = false;
        state->UnlockState();
        state->ResetFallChain();
    }
    dead = false;
    SetPhysicsOff();
    bool controlled = IsControlled();
    if (charAI) {
        charAI->selectable = true;
        if (controlled) {
            // The controlled member stays with the player: back up from the death's drop.
            object().SetPosition(object().position() + Vec3(0, kDeathDrop, 0));
            charAI->DisableAI();
        } else {
            charAI->SetEnabled(true);
            if (charAI->thisCollider) charAI->thisCollider->SetEnabled(true);
            charAI->EnableAI();
        }
    }
    ShowWeaponInHand(true);
    if (state) state->SetEnabled(true);
    if (charAI && !controlled) {
        charAI->TakeAWalk();
        charAI->attackMode = false;
        charAI->weaponAction = ACTION_OF(charAI, SearchForEnemies);
        charAI->SetSpeed(charAI->walkSpeed);
    }
    criticalDamageMode = false;
    temporaryInvincible = false;
    health = kReviveHealth;
    if (InGameGUI* gui = LevelControl::gameGui.get().Get(); gui && charAI)
        gui->RemoveDeathMarker(std::to_string(charAI->botId));
}

}  // namespace game
