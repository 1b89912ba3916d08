// The gamepad, the keyboard axes and the mouse. Controls with an axis name are
// read from that axis (a deflection beyond kPressedAxis counts as pressed),
// the others from their key code.
#include "characters/controls/VantarGamepad.h"
#include "characters/member/MotorMotionInput.h"
#include "characters/member/PlayerStateMachine.h"
#include "characters/weapons/WeaponController.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"

#include <cmath>

namespace game {

namespace {

constexpr float kPressedAxis = 0.3f;
/// Degrees per frame for a full look axis at sensitivity 1.
constexpr float kStickLookDegrees = 2;
/// Degrees per unit of the mouse axes at sensitivity 1.
constexpr float kMouseLookDegrees = 3;
constexpr KeyCode kFireMouseButton = KeyCode::Mouse0;
constexpr KeyCode kAimMouseButton = KeyCode::Mouse1;

}  // namespace

bool VantarGamepad::ButtonIsPressed(const ControlMapping& mapping) {
    if (mapping.buttonAxis.empty()) return Input::GetKey(mapping.joystickKey);
    return Input::GetAxis(mapping.buttonAxis) > kPressedAxis;
}

bool VantarGamepad::ButtonIsPressedDown(const ControlMapping& mapping) {
    if (mapping.buttonAxis.empty()) return Input::GetKeyDown(mapping.joystickKey);
    return Input::GetAxis(mapping.buttonAxis) > kPressedAxis;
}

bool VantarGamepad::ButtonIsPressedDownAnyDir(const ControlMapping& mapping) {
    if (mapping.buttonAxis.empty()) return Input::GetKeyDown(mapping.joystickKey);
    return std::abs(Input::GetAxis(mapping.buttonAxis)) > kPressedAxis;
}

void VantarGamepad::KeyBoardInput() {
    // The keys (or whatever the axes bind) and the touch stick add up.
    motionInput->movementVector =
        Vec3{Input::GetAxis("Horizontal") + joystickData.get().x, Input::GetAxis("Vertical") + joystickData.get().y, 0};
}

void VantarGamepad::JoystickInput() {
    const ControlKeys& keys = controlKeys;
    // A camera flight or cutscene holds the camera; look input must not pile up meanwhile.
    if (motionInput->enabled()) {
        Vec3& camera = motionInput->cameraVector;
        float step = sensivity * kStickLookDegrees;  // per frame, not per second
        camera = Vec3{camera.x + Input::GetAxis(keys.aimHorizontal) * step,
                      camera.y + Input::GetAxis(keys.aimVertical) * step, 0};
    }
    if (ButtonIsPressedDown(keys.useButton)) {
        gamepadAction = true;
        CommitAction();
    }
    if (ButtonIsPressedDown(keys.reloadWeaponButton)) state->TryToReload();
    if (ButtonIsPressedDown(keys.healKey)) HealAction();
    if (ButtonIsPressedDown(keys.resetView)) LookByPlayerSight();
    if (ButtonIsPressedDown(keys.switchPlayerButton)) SwitchToNextPlayer();

    if (ButtonIsPressed(keys.shootButton)) ShootHeld();
    if (GunInHand() && !inActionAiming && ButtonIsPressed(keys.aimButton)) {
        sensivity = aimSensivity;
        AimGunThisFrame();
        gamepadAim = true;
    }
    if (!ButtonIsPressed(keys.aimButton) && gamepadAim) {
        inAiming = false;
        sensivity = viewSensivity;
        state->CameraDisaim();
        weaponScript->trigger = false;
        gamepadAim = false;
    }

    bool grenadeHeld = ButtonIsPressed(keys.grenadeButton);
    if (grenadeHeld && !inAiming && !state->semiLockedState && state->weaponCont->grenades >= 1) {
        gamepadGren = true;
        state->AimCamera();
        state->weaponCont->AimGrenade();
        inActionAiming = true;
    }
    // While a look finger is down the throw waits for that finger to lift.
    if (!grenadeHeld && inActionAiming && !inTouchpad && gamepadGren) {
        Log::Info("gre");
        inActionAiming = false;
        state->CameraDisaim();
        state->GrenadeDisaim();
        gamepadGren = false;
    }

    bool nextWeapon = ButtonIsPressedDownAnyDir(keys.changeWeaponNext);
    if (nextWeapon && !switchingWeapon) {
        state->WeaponSwitchState();
        switchingWeapon = true;
    }
    if (!nextWeapon) switchingWeapon = false;
}

void VantarGamepad::ShootHeld() {
    // Not aimed, the fire control is the aim button's action: a stab when a target is in reach.
    if (!state->aimed || inActionAiming)
        CheckBeforeAim();
    else
        state->FireState();
}

void VantarGamepad::AimGunThisFrame() {
    ShowAimAndGrenadeButtons(0);
    inAiming = true;
    // In trigger mode the held aim fires by itself at a target under the
    // cross, as the touch aim button does. With the close camera the pad and
    // the mouse keep a fire control of their own, so the aim stays an aim.
    weaponScript->trigger = state->triggerIsOn;
    state->AimCamera();
    state->weaponCont->AimWeapon();
}

void VantarGamepad::MouseInput() {
    Vec3& camera = motionInput->cameraVector;
    camera = Vec3{camera.x + Input::GetAxis("Mouse X") * sensivity * kMouseLookDegrees,
                  camera.y - Input::GetAxis("Mouse Y") * sensivity * kMouseLookDegrees, 0};
    if (Input::GetKey(kFireMouseButton)) ShootHeld();
    if (GunInHand() && !inActionAiming && Input::GetKey(kAimMouseButton)) AimGunThisFrame();
    if (Input::GetKeyUp(kAimMouseButton)) {
        inAiming = false;
        state->CameraDisaim();
        weaponScript->trigger = false;
    }
}

}  // namespace game
