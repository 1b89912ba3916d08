// The scripted camera move of the state machine: mission objects fly the
// scene's camera to a place, hold it there and fly it back behind the player.
// One move runs at a time for the whole team; its steps run through the
// class-wide `cameraAction` in every enabled member's frame, and depend only
// on the camera timer, so the repeated runs within one frame change nothing.
#include "characters/controls/VantarGamepad.h"
#include "characters/member/MotorMotionInput.h"
#include "characters/member/PlayerStateMachine.h"
#include "engine/physics/CharacterMotor.h"
#include "engine/scene/Object.h"
#include "level/gui/InGameGUI.h"

#include <algorithm>

namespace game {

namespace {

constexpr float kSkipReturnSeconds = 0.5f;

Object* Camera() { return MotorMotionInput::cameraObject.get().Get(); }
Object* Holder() { return MotorMotionInput::cameraHolder.get().Get(); }
PlayerStateMachine* TeamMachine() { return PlayerStateMachine::stateMachine.get().Get(); }

CharacterMotor* ControlledMotor() {
    PlayerStateMachine* member = TeamMachine();
    return member && member->motion ? member->motion->motor.Get() : nullptr;
}

/// The share of a flight (0..1) as a blend factor through the member's curve.
float Blend(float share) {
    PlayerStateMachine* member = TeamMachine();
    float c = member ? member->cameraMoveCurve.Evaluate(share) : share;
    return std::clamp(c, 0.0f, 1.0f);
}

void PlaceBetween(Object& camera, Vec3 fromPos, Quat fromRot, Vec3 toPos, Quat toRot, float c) {
    camera.SetPositionAndRotation(math::Lerp(fromPos, toPos, c), math::Lerp(fromRot, toRot, c));
}

/// The end of a return: the camera back on its rig, the player back in control.
void FinishReturn() {
    Object* camera = Camera();
    if (Object* holder = Holder(); camera && holder) {
        camera->SetPositionAndRotation(holder->position(), holder->rotation());
        camera->SetParent(holder, true);
    }
    if (CharacterMotor* motor = ControlledMotor()) motor->canControl = true;
    InGameGUI::HideGui(false);
    if (PlayerStateMachine* member = TeamMachine()) {
        member->EnablePlayerAndCameraControl();
        member->UnlockState();
    }
    PlayerStateMachine::cameraAction = PlayerStateMachine::WaitAction();
}

}  // namespace

void PlayerStateMachine::MoveCameraTo(Object* destination, float timeToMove, float timeToHold) {
    PlayerStateMachine* member = TeamMachine();
    if (!member) return;
    member->LockState();
    member->CameraDisaim();
    member->DisablePlayerAndCameraControl();
    VantarGamepad::StopJoystick();
    if (member->vantarGamepad) member->vantarGamepad->TryToDisaim();
    if (member->charMot) member->charMot->movement.velocity = Vec3(0);
    if (CharacterMotor* motor = ControlledMotor()) motor->canControl = false;
    InGameGUI::HideGui(true);

    cameraDestObj = destination;
    cameraTimeToMove = timeToMove;
    cameraTimeToHold = timeToHold;
    cameraTimer.get().Reset();
    if (Object* camera = Camera()) {
        camera->SetParent(nullptr, true);
        initialCameraPos = camera->position();
        initialCameraRot = camera->rotation();
    }
    cameraAction = STATIC_ACTION(PlayerStateMachine::MovingCamera);
}

bool PlayerStateMachine::IsHeldByCameraMove() const {
    const bool running = !(cameraAction.get() == WaitAction());
    return running && TeamMachine() == this && charMot && charMot.Get() == ControlledMotor();
}

void PlayerStateMachine::ForceCameraBack() {
    cameraTimer.get().Reset();
    cameraTimeToMove = kSkipReturnSeconds;
    cameraAction = STATIC_ACTION(PlayerStateMachine::CameraBack);
}

void PlayerStateMachine::MovingCamera() {
    Object* camera = Camera();
    Object* destination = cameraDestObj.get().Get();
    // A destination destroyed mid-move leaves nothing to show: straight back.
    if (!camera || !destination) {
        cameraAction = STATIC_ACTION(PlayerStateMachine::CameraBack);
        CameraBack();
        return;
    }
    const float t = cameraTimer.get().Seconds();
    const float flight = cameraTimeToMove;
    if (flight <= 0) {
        camera->SetPositionAndRotation(destination->position(), destination->rotation());
    } else if (t < flight) {
        PlaceBetween(*camera, initialCameraPos, initialCameraRot, destination->position(), destination->rotation(),
                     Blend(t / flight));
        return;
    }
    // At the end of the flight the camera keeps the pose of its last frame.
    cameraTimer.get().Reset();
    cameraAction = STATIC_ACTION(PlayerStateMachine::CameraWait);
}

void PlayerStateMachine::CameraWait() {
    if (!cameraDestObj.get()) {
        cameraAction = STATIC_ACTION(PlayerStateMachine::CameraBack);
        CameraBack();
        return;
    }
    if (cameraTimer.get().Seconds() <= cameraTimeToHold) return;
    cameraTimer.get().Reset();
    // Back on the rig but keeping its world pose: it still shows the destination.
    if (Object* camera = Camera(); camera && Holder()) camera->SetParent(Holder(), true);
    cameraAction = STATIC_ACTION(PlayerStateMachine::CameraBack);
}

void PlayerStateMachine::CameraBack() {
    Object* camera = Camera();
    Object* holder = Holder();
    Object* destination = cameraDestObj.get().Get();
    const float t = cameraTimer.get().Seconds();
    const float flight = cameraTimeToMove;
    // Without a destination (none yet in this scene, or destroyed) there is
    // nothing to blend from: the camera returns at once.
    if (!camera || !holder || !destination || t >= flight) {
        FinishReturn();
        return;
    }
    PlaceBetween(*camera, destination->position(), destination->rotation(), holder->position(), holder->rotation(),
                 Blend(t / flight));
}

}  // namespace game
