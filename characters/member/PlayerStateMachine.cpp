#include "characters/member/PlayerStateMachine.h"

#include "characters/ai/CharacterAI.h"
#include "characters/controls/VantarGamepad.h"
#include "characters/member/AnimationController.h"
#include "characters/member/MotorMotionInput.h"
#include "characters/member/PlayerDamageReciever.h"
#include "characters/sound/SoundManager.h"
#include "characters/weapons/WeaponController.h"
#include "engine/animation/Animation.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/CharacterMotor.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Application.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "level/gui/InGameGUI.h"

namespace game {

COMPONENT(PlayerStateMachine, Component) {
    FIELD(maxRunSpeed);
    FIELD(cameraMoveCurve);
    FIELD(triggerIsOn);
    FIELD(controlledByPlayer);
}

namespace {

constexpr float kPushRadius = 0.3f;
constexpr uint32_t kBodyBonesMask = 1u << 12;  // ragdolls, dead bodies and the bones of living members
constexpr float kPushImpulse = 20;
constexpr float kGrenadeUnlockShare = 0.8f;  // of the throw clip
constexpr const char* kSpeedUpKey = "v";
constexpr float kSpeedUpFactor = 3;

// A long action or camera move still running when a scene goes would run on
// in the next one, on destroyed objects.
const bool kSceneLoadResetInstalled = [] {
    World::Get().OnSceneLoaded([] {
        PlayerStateMachine::currentAction = PlayerStateMachine::WaitAction();
        PlayerStateMachine::cameraAction = PlayerStateMachine::WaitAction();
    });
    return true;
}();

}  // namespace

void PlayerStateMachine::Wait() {}

Action PlayerStateMachine::WaitAction() { return STATIC_ACTION(PlayerStateMachine::Wait); }

bool PlayerStateMachine::IsFree() const { return !lockedState && charMot && charMot->canControl; }

void PlayerStateMachine::SetMotorControl(bool on) {
    if (charMot) charMot->canControl = on;
}

void PlayerStateMachine::ShowCurrentWeapon(bool show) {
    if (!weaponCont) return;
    auto& slots = weaponCont->weapons;
    int slot = weaponCont->currentWeapon;
    if (slot >= 0 && slot < static_cast<int>(slots.size()) && slots[slot]) slots[slot]->SetActive(show);
}

void PlayerStateMachine::ShowKnife(bool show) {
    if (!weaponCont || weaponCont->weapons.empty()) return;
    if (auto& knife = weaponCont->weapons[WeaponController::kKnifeSlot]) knife->SetActive(show);
}

// ---------------------------------------------------------------- steps

PlayerStateMachine::PlayerStateMachine() { currentAction2 = ACTION(CheckForFalling); }

void PlayerStateMachine::OnCreate() {
    stateMachine = this;
    charAI = GetComponent<CharacterAI>();
    rotationTimer.Reset();
    cameraTimer = Timer{};
    cameraTimer.get().Reset();
    fallTimer.Reset();
    actionTimer.Reset();
    global = Find("_global");
    if (global) {
        inGameGui = global->GetComponent<InGameGUI>();
        motion = global->GetComponent<MotorMotionInput>();
        vantarGamepad = global->GetComponent<VantarGamepad>();
    }
    damage = GetComponent<PlayerDamageReciever>();
    charMot = GetComponent<CharacterMotor>();
    weaponCont = GetComponent<WeaponController>();
    aniCont = GetComponent<AnimationController>();
    charCont = GetComponent<CharacterController>();
    FreeRun();
}

void PlayerStateMachine::OnStart() {
    SoundManager* sounds = aniCont ? aniCont->soundManager.Get() : nullptr;
    if (!sounds) sounds = GetComponent<SoundManager>();
    if (!sounds) return;
    int id = charAI ? charAI->botId : 0;
    sounds->LoadFollowSounds(id);
    sounds->LoadReloadSounds(id);
    sounds->LoadHurtSounds(id);
    sounds->LoadDeathSounds(id);
    sounds->LoadHealSounds(id);
    sounds->LoadActionSounds(id);
    sounds->LoadLockedSounds(id);
}

void PlayerStateMachine::OnFrame() {
    if (updateExternalPosition || updateExternalRotation) ExternalPositionChange();
    if (needRotation) RotatingOvetTime();
    // Copies: a step may replace the class-wide value while it runs.
    Action longAction = currentAction;
    longAction();
    Action cameraStep = cameraAction;
    cameraStep();
    Action fallStep = currentAction2;
    fallStep();
    PushBodies();
    if (Input::GetKeyDown("t") && stateMachine.get() && stateMachine->charMot)
        stateMachine->charMot->movement.velocity = Vec3(0);
}

void PlayerStateMachine::DebugSpeedUp() {
    if (!Application::IsEditor()) return;
    if (Input::GetKey(kSpeedUpKey)) SetSpeed(maxRunSpeed * kSpeedUpFactor);
    if (Input::GetKeyUp(kSpeedUpKey)) SetSpeed(maxRunSpeed);
}

void PlayerStateMachine::PushBodies() {
    Vec3 here = object().position();
    for (Collider* collider : Physics::OverlapSphere(here, kPushRadius, kBodyBonesMask)) {
        auto* body = collider->GetComponent<Rigidbody>();
        if (!body) continue;
        Vec3 away = collider->object().position() - here;
        if (glm::length(away) > 0) body->AddForce(glm::normalize(away) * kPushImpulse, ForceMode::Impulse);
    }
}

// ---------------------------------------------------------------- aiming and camera modes

void PlayerStateMachine::FreeRun() {
    aimed = false;
    SetSpeed(maxRunSpeed);
    if (aniCont) aniCont->currentAnimation = ACTION_OF(aniCont, Free);
}

void PlayerStateMachine::SetSpeed(float speed) {
    if (!charMot) return;
    charMot->movement.maxForwardSpeed = speed;
    charMot->movement.maxSidewaysSpeed = speed;
    charMot->movement.maxBackwardsSpeed = speed;
}

void PlayerStateMachine::AimCamera() {
    if (!IsFree()) return;
    if (!cameraIsLocked) {
        if (aniCont) aniCont->currentAnimation = ACTION_OF(aniCont, SideWalks);
        SetSpeed(kAimSpeed);
    }
    aimed = true;
    if (motion) motion->GetNear();
    if (inGameGui) inGameGui->ShowCross();
}

void PlayerStateMachine::CameraDisaim() {
    if (!aimed) return;
    if (cameraIsLocked) {
        if (motion) motion->zoomed = false;
    } else {
        if (inGameGui) inGameGui->HideCross();
        FreeRun();
    }
    aimed = false;
}

void PlayerStateMachine::ForceDisaim() {
    if (inGameGui) inGameGui->HideCross();
    FreeRun();
    if (motion) motion->zoomed = false;
    aimed = false;
}

void PlayerStateMachine::BotAimCamera() {
    if (aniCont) aniCont->currentAnimation = ACTION_OF(aniCont, SideWalks);
    SetSpeed(kAimSpeed);
    if (charAI) charAI->SetSpeed(kAimSpeed);
    aimed = true;
}

void PlayerStateMachine::BotCameraDisaim() {
    if (!aimed) return;
    SetSpeed(maxRunSpeed);
    if (charAI) charAI->SetSpeed(maxRunSpeed);
    if (aniCont) aniCont->currentAnimation = ACTION_OF(aniCont, Free);
    aimed = false;
}

void PlayerStateMachine::TriggerMode(bool val) { triggerIsOn = val; }

void PlayerStateMachine::CloseCameraMode() {
    if (aniCont) aniCont->currentAnimation = ACTION_OF(aniCont, NonTriggerWalks);
    cameraIsLocked = true;
    if (motion) motion->GetNearNoZoom();
    if (inGameGui) inGameGui->ShowCross();
    if (charMot) {
        charMot->movement.maxSidewaysSpeed = kCloseModeSideSpeed;
        charMot->movement.maxBackwardsSpeed = kCloseModeSideSpeed;
    }
}

void PlayerStateMachine::FarCameraMode() {
    cameraIsLocked = false;
    FreeRun();
    AimCamera();
    CameraDisaim();
}

// ---------------------------------------------------------------- fire, reload, switch

void PlayerStateMachine::AimButtonAction() {
    if (!IsFree() || !weaponCont) return;
    if (weaponCont->FoundEnemyToStab()) weaponCont->StabEnemy();
}

void PlayerStateMachine::FireState() {
    if (IsFree() && weaponCont) weaponCont->Fire();
}

void PlayerStateMachine::BotFireState(Vec3 dir) {
    if (IsFree() && weaponCont) weaponCont->BotFire(dir);
}

void PlayerStateMachine::WeaponSwitchState() {
    if (IsFree() && !aimed && weaponCont) weaponCont->SwitchWeapon();
}

void PlayerStateMachine::TryToReload() {
    if (!weaponCont) return;
    auto& slots = weaponCont->weapons;
    int slot = weaponCont->currentWeapon;
    if (slot >= 0 && slot < static_cast<int>(slots.size()) && slots[slot]) slots[slot]->SendMessage("CheckBullets");
}

void PlayerStateMachine::ReloadState() {
    if (!IsFree()) return;
    LockState();
    if (weaponCont) {
        auto& slots = weaponCont->weapons;
        int slot = weaponCont->currentWeapon;
        if (slot >= 0 && slot < static_cast<int>(slots.size()) && slots[slot]) slots[slot]->SendMessage("Reload");
    }
    if (aniCont) aniCont->AnimateReloading();
    if (!controlledByPlayer && aniCont && aniCont->soundManager) aniCont->soundManager->PlayReloadSound();
}

void PlayerStateMachine::EndReloading() {
    if (aniCont) aniCont->EndReloading();
    if (weaponCont) weaponCont->lastReloadTime = static_cast<float>(Time::time);
    UnlockState();
}

// ---------------------------------------------------------------- knife, grenade, healing

void PlayerStateMachine::StartStab(bool fromFront) {
    if (!IsFree()) return;
    LockState();
    if (charMot) charMot->movement.velocity = Vec3(0);
    SetMotorControl(false);
    ShowCurrentWeapon(false);
    ShowKnife(true);
    if (aniCont) {
        if (fromFront)
            aniCont->AnimateFrontMeleeAttack();
        else
            aniCont->AnimateBackMeleeAttack();
    }
    CallAfter(aniCont ? aniCont->ClipLength(fromFront ? "FrontStab" : "BackStab") : 0, ACTION(EndMeleeAttacks));
}

void PlayerStateMachine::FrontMeleeAttack() { StartStab(true); }

void PlayerStateMachine::BackMeleeAttack() { StartStab(false); }

// The pending ends below may come after the member died: a corpse gets
// neither its gun nor motor control back.
void PlayerStateMachine::EndMeleeAttacks() {
    bool dead = damage && damage->dead;
    if (!dead) ShowCurrentWeapon(true);
    // The knife stays in the hand when it is the weapon in hand.
    if (weaponCont && weaponCont->currentWeapon != WeaponController::kKnifeSlot) ShowKnife(false);
    if (!dead) SetMotorControl(true);
    UnlockState();
}

void PlayerStateMachine::GrenadeDisaim() {
    // A release that comes after the death throws nothing from the body.
    if (aimed || (damage && damage->dead)) return;
    LockState();
    SetMotorControl(false);
    if (aniCont) aniCont->AnimateGrenadeThrow();
    if (weaponCont) weaponCont->ThrowGrenade();
    float throwLength = aniCont ? aniCont->ClipLength("RickThrowGrenade") : 0;
    CallAfter(kGrenadeUnlockShare * throwLength, ACTION(UnlockAfterGrenadeDisaim));
}

void PlayerStateMachine::UnlockAfterGrenadeDisaim() {
    if (aniCont && aniCont->thisAnimation) aniCont->thisAnimation->Blend("RickThrowGrenade", 0, 0.2f);
    if (damage && damage->dead) return UnlockState();
    // A throw that a camera move's disarm set off ends while the camera is
    // away; the move's return gives the control back.
    if (!IsHeldByCameraMove()) {
        SetMotorControl(true);
        UnlockState();
    }
    if (!cameraIsLocked) FreeRun();
}

void PlayerStateMachine::StartHealing() {
    ShowCurrentWeapon(false);
    LockState();
    if (aniCont) aniCont->HealAnimation();
    CallAfter(aniCont ? aniCont->ClipLength("RickUseHealthpackInj") : 0, ACTION(EndHealing));
}

void PlayerStateMachine::EndHealing() {
    if (!(damage && damage->dead)) ShowCurrentWeapon(true);
    UnlockState();
}

// ---------------------------------------------------------------- locking and death

void PlayerStateMachine::LockState() { lockedState = true; }

void PlayerStateMachine::UnlockState() { lockedState = false; }

void PlayerStateMachine::KillMain() {
    SetMotorControl(false);
    StopExternalPositionChange();
    if (externalCaller) {
        externalCaller->SendMessage("CancelAction", Value(&object()));
        bool weaponShown = false;
        if (weaponCont) {
            auto& slots = weaponCont->weapons;
            int slot = weaponCont->currentWeapon;
            weaponShown =
                slot >= 0 && slot < static_cast<int>(slots.size()) && slots[slot] && slots[slot]->activeSelf();
        }
        EndExternalAction(true);
        // The cancelled action gives neither control nor a gun back to the dying member.
        ShowCurrentWeapon(weaponShown);
        SetMotorControl(false);
    }
    // A grenade drawn but not thrown goes with the death: nothing releases it now.
    if (weaponCont && weaponCont->grenadeTransform) weaponCont->grenadeTransform->SetActive(false);
    if (weaponCont) weaponCont->SetEnabled(false);
    SetEnabled(false);
}

}  // namespace game
