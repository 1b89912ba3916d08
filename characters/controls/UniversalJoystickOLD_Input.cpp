// Touch on the legacy pictures, then keyboard, mouse and the fixed gamepad
// mapping of the legacy joystick.
#include "characters/controls/TouchDelta.h"
#include "characters/controls/UniversalJoystickOLD.h"
#include "characters/member/MotorMotionInput.h"
#include "characters/member/PlayerStateMachine.h"
#include "characters/weapons/WeaponController.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Time.h"
#include "engine/ui/LegacyScreen.h"
#include "level/gui/Resize.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <cmath>
#include <vector>

namespace game {

namespace {
// A null control or one without a ScreenTexture is passed over, so callers need no test of their
// own.
void ShowControl(Object* control, bool shown) {
    if (auto* texture = control ? control->GetComponent<ScreenTexture>() : nullptr) texture->SetShown(shown);
}
}  // namespace

// An unassigned control or one without a texture counts as not hit, which makes its branch in the
// touch handlers fall through to the next test.
bool UniversalJoystickOLD::IsTouchInsideList(Vec2 position, Object* control) {
    auto* texture = control ? control->GetComponent<ScreenTexture>() : nullptr;
    return texture && texture->HitTest(position);
}

void UniversalJoystickOLD::OnScreenJoystick() {
    // While a weapon or grenade aim runs outside the locked state, neither call is made and the
    // camera distance stays as the aim left it.
    if (state->cameraIsLocked) {
        motionInput->GetNearNoZoom();
    } else if (!inAiming && !inActionAiming) {
        motionInput->GetFar();
    }
    const std::vector<Touch>& touches = Input::Touches();
    touchTheScreen = !touches.empty();
    // A copy: the state machine may read input again while a touch is handled.
    for (const Touch& touch : std::vector<Touch>(touches)) {
        switch (touch.phase) {
            case TouchPhase::Began: TouchBegan(touch); break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary: TouchMoved(touch); break;
            case TouchPhase::Ended: TouchEnded(touch); break;
            case TouchPhase::Cancelled: break;
        }
    }
}

// The action area is tested apart from the chain below it, so one finger can commit the action and
// also take the stick or look role. Within the chain the order is the priority: weapon icon, then
// stick, then look area. A second finger in the stick area while the stick is held falls through
// to the look area test.
void UniversalJoystickOLD::TouchBegan(const Touch& touch) {
    const Vec2 at = touch.position;
    SetAimAndGrenadeAlpha(kTouchedButtonAlpha);
    if (IsTouchInsideList(at, actionArea.Get())) CommitAction();

    if (IsTouchInsideList(at, weaponChangeButton.Get())) {
        changingWeapon = true;
    } else if (IsTouchInsideList(at, joystickArea.Get()) && !inMovement) {
        moveTouchId = touch.fingerId;
        inMovement = true;
        Object* frame = joystickFrame.get().Get();
        if (frame) Resize::CenteredPosition(*frame, at);
        if (joystickButton) Resize::CenteredPosition(*joystickButton, at);
        ShowControl(frame, true);
        ShowControl(joystickButton.Get(), true);
        // Knob and frame start at the same point, so the stick reads zero until the finger leaves
        // its landing spot. frameCenter then stays fixed while TouchMoved carries buttonCenter
        // along.
        frameCenter = at;
        buttonCenter = at;
    } else if (IsTouchInsideList(at, aimArea.Get()) && !inTouchpad) {
        aimTouchId = touch.fingerId;
        inTouchpad = true;
        // Both buttons are tested only for a touch that already lies in the aim area and has
        // become the look finger. Without a gun in hand, CheckBeforeAim is all that the aim button
        // does here.
        if (IsTouchInsideList(at, aimButton.Get())) {
            CheckBeforeAim();
            if (GunInHand()) {
                inAiming = true;
                weaponScript->trigger = true;
                sensivity = aimSensivity;
            }
        } else if (IsTouchInsideList(at, grenadeButton.Get()) && state->weaponCont->grenades > 0 &&
                   !state->semiLockedState) {
            state->AimCamera();
            state->weaponCont->AimGrenade();
            inActionAiming = true;
        }
    }
}

// Runs for resting fingers too, so the aim calls are repeated each frame the look finger stays
// down. The finger ids keep stick and look apart when both are held.
void UniversalJoystickOLD::TouchMoved(const Touch& touch) {
    if (inMovement && touch.fingerId == moveTouchId) {
        if (joystickButton) Resize::CenteredPosition(*joystickButton, touch.position);
        buttonCenter = touch.position;
        CalculateJoystickData();
    } else if (inTouchpad && touch.fingerId == aimTouchId) {
        // direction has to be set first, because CalculateAimingData reads it.
        direction = CalculateDelta(touch);
        CalculateAimingData();
        if (inAiming) {
            state->AimCamera();
            state->weaponCont->AimWeapon();
        } else if (inActionAiming) {
            state->AimCamera();
            state->weaponCont->AimGrenade();
            inActionAiming = true;
        }
    }
    // The threshold applies to a single frame's travel: with 12 pixels, a frame of 15 switches the
    // weapon, while a slow drag of 5 per frame does not. Clearing the flag limits one touch of the
    // icon to one switch.
    if (changingWeapon && std::abs(CalculateDelta(touch).x) > weaponChangeSensivity) {
        state->WeaponSwitchState();
        changingWeapon = false;
    }
}

void UniversalJoystickOLD::TouchEnded(const Touch& touch) {
    // Any lifted finger ends a pending weapon-icon swipe.
    changingWeapon = false;
    if (inMovement && touch.fingerId == moveTouchId) {
        ShowControl(joystickFrame.get().Get(), false);
        ShowControl(joystickButton.Get(), false);
        joystickData = Vec2{0};
        inMovement = false;
        // With -1 no finger owns the stick; zeroing joystickData above stops KeyBoardInput from
        // adding the last deflection.
        moveTouchId = -1;
    } else if (IsTouchInsideList(touch.position, weaponChangeButton.Get()) && !inTouchpad) {
        state->TryToReload();
    } else if (inTouchpad && touch.fingerId == aimTouchId) {
        inTouchpad = false;
        aimTouchId = -1;
        TryToDisaim();
    }
}

void UniversalJoystickOLD::CalculateJoystickData() {
    // Guards the division below; a half size that was not measured leaves the stick value
    // unchanged.
    if (joystickHalfsize <= 0) return;
    // Each axis is clamped on its own, so a diagonal can reach the full value on both. With a half
    // size of 80 pixels, a knob 40 to the right gives 0.5, scaled to 0.75 by kStickRange.
    const Vec2 offset = glm::clamp((buttonCenter - frameCenter) / joystickHalfsize, Vec2{-1}, Vec2{1});
    joystickData = offset * kStickRange;
    // The knob fades as it moves out.
    if (ScreenTexture* knob = joystickButtonGui.get().Get()) knob->color.a = 1 - glm::length(joystickData.get());
}

Vec2 UniversalJoystickOLD::CalculateDelta(const Touch& touch) { return TouchDeltaThisFrame(touch); }

// Turns this frame's finger travel into new look angles, starting from the current camera vector
// and leaving the result in aimingData. On a screen 1920 wide one degree is 5.33 pixels, so 160
// pixels make 30 degrees, or 60 with a sensivity of 2. The y term is subtracted, so positive y
// travel lowers the second angle.
void UniversalJoystickOLD::CalculateAimingData() {
    const float pixelsPerDegree = static_cast<float>(Screen::width()) / kDegreesPerScreenWidth;
    const Vec3 camera = motionInput->cameraVector;
    aimingData = {camera.x + direction.x / pixelsPerDegree * sensivity,
                  camera.y - direction.y / pixelsPerDegree * sensivity};
}

// ------------------------------------------------------------ keyboard, mouse, gamepad

void UniversalJoystickOLD::StartGrenadeAim() {
    state->AimCamera();
    state->weaponCont->AimGrenade();
    inActionAiming = true;
}

// The aim flag and the camera are released before GrenadeDisaim is asked of the state machine.
void UniversalJoystickOLD::EndGrenadeAimAndThrow() {
    inActionAiming = false;
    state->CameraDisaim();
    state->GrenadeDisaim();
}

// JoystickInput calls this on each frame the aim control is held, so all its steps must bear
// repeating. Alpha 0 hides the touch buttons, and aimSensivity stays in force until EndWeaponAim
// puts viewSensivity back.
void UniversalJoystickOLD::StartWeaponAim() {
    SetAimAndGrenadeAlpha(0);
    inAiming = true;
    sensivity = aimSensivity;
    state->AimCamera();
    state->weaponCont->AimWeapon();
}

void UniversalJoystickOLD::EndWeaponAim() {
    inAiming = false;
    sensivity = viewSensivity;
    state->CameraDisaim();
}

void UniversalJoystickOLD::KeyBoardInput() {
    const Vec2 stick = joystickData;
    // The vector is replaced, not added to, so releasing keys and stick brings it back to zero.
    // Keys and touch stick are summed without a clamp: an axis at 1 plus a full stick of 1.5 gives
    // 2.5.
    motionInput->movementVector = Vec3{Input::GetAxis("Horizontal") + stick.x, Input::GetAxis("Vertical") + stick.y, 0};
    if (Input::GetKeyDown(KeyCode::LeftShift)) state->SetSpeed(kWalkSpeed);
    if (Input::GetKeyUp(KeyCode::LeftShift)) state->FreeRun();
    if (Input::GetKeyDown(KeyCode::F)) CommitAction();
    // Repeats while the key is held; a running weapon aim, the semi-locked state or an empty
    // grenade count prevents it.
    if (Input::GetKey(KeyCode::G) && !inAiming && !state->semiLockedState && state->weaponCont->grenades > 0) {
        StartGrenadeAim();
    }
    if (Input::GetKeyUp(KeyCode::G) && inActionAiming && !inTouchpad && !inAiming) EndGrenadeAimAndThrow();
    if (Input::GetKeyDown(KeyCode::R) && !inActionAiming) state->TryToReload();
    if (Input::GetKeyDown(KeyCode::Q)) state->WeaponSwitchState();
    if (Input::GetKeyDown(controlKeys.healKey.keyboardKey)) HealAction();
}

void UniversalJoystickOLD::MouseInput() {
    // Mouse travel is accumulated into the camera angles, with y negated. A mouse axis of 0.5 at
    // sensivity 2 turns by 3.
    motionInput->cameraVector += Vec3{Input::GetAxis("Mouse X") * sensivity * kMouseLookScale,
                                      Input::GetAxis("Mouse Y") * sensivity * -kMouseLookScale, 0};
    if (Input::GetKey(KeyCode::Mouse0)) {
        // The fire button only reaches FireState once the member is aimed with a weapon; before
        // that, or during a grenade aim, CheckBeforeAim decides.
        if (!state->aimed || inActionAiming) {
            CheckBeforeAim();
        } else {
            state->FireState();
        }
    }
    // Unlike StartWeaponAim, this leaves sensivity as it is.
    if (Input::GetKey(KeyCode::Mouse1) && GunInHand() && !inActionAiming) {
        SetAimAndGrenadeAlpha(0);
        inAiming = true;
        state->AimCamera();
        state->weaponCont->AimWeapon();
    }
    if (Input::GetKeyUp(KeyCode::Mouse1)) {
        inAiming = false;
        state->CameraDisaim();
    }
}

void UniversalJoystickOLD::JoystickInput() {
    motionInput->cameraVector += Vec3{Input::GetAxis("Joy X") * sensivity * kPadLookScale,
                                      Input::GetAxis("Joy Y") * sensivity * kPadLookScale, 0};

    if (Input::GetKey(JoystickButtonKey(5)) || Input::GetAxis("Joy W") > kPadPressed) {
        if (!state->aimed || inActionAiming) {
            CheckBeforeAim();
        } else {
            state->FireState();
        }
    }
    if (GunInHand() && !inActionAiming) {
        if (Input::GetKey(JoystickButtonKey(4))) {
            StartWeaponAim();
        } else if (Input::GetAxis("Joy Z") > kPadPressed) {
            // Marks an aim begun by the axis. Without the mark, an axis at rest would satisfy the
            // release test below on every frame and end aims started by touch, mouse or button 4.
            joyTriggerAim = true;
            StartWeaponAim();
        }
    }
    if (Input::GetKeyUp(JoystickButtonKey(4))) {
        EndWeaponAim();
    } else if (Input::GetAxis("Joy Z") < kPadPressed && joyTriggerAim) {
        EndWeaponAim();
        joyTriggerAim = false;
    }
    if (Input::GetKeyDown(JoystickButtonKey(0))) CommitAction();
    if (Input::GetKey(JoystickButtonKey(3)) && !inAiming && !state->semiLockedState &&
        state->weaponCont->grenades > 0) {
        StartGrenadeAim();
    }
    // The release is ignored while G is still held or a look finger is down, so letting go of the
    // pad button does not throw a grenade that another input is holding.
    if (Input::GetKeyUp(JoystickButtonKey(3)) && inActionAiming && !inTouchpad && !Input::GetKey(KeyCode::G)) {
        EndGrenadeAimAndThrow();
    }
    if (Input::GetKeyDown(JoystickButtonKey(2))) state->TryToReload();

    const float dpad = Input::GetAxis("DPadX");
    // Either direction switches the weapon, once per press. The two thresholds keep a wavering
    // axis from switching repeatedly: 0.6 switches, 0.4 changes nothing, and 0.1 arms it again.
    if ((dpad > kDpadPressed || dpad < -kDpadPressed) && !switchingWeapon) {
        state->WeaponSwitchState();
        switchingWeapon = true;
    }
    if (dpad > -kDpadReleased && dpad < kDpadReleased) switchingWeapon = false;

    if (Input::GetKeyDown(controlKeys.healKey.joystickKey)) HealAction();
    if (Input::GetKeyDown(controlKeys.resetView.joystickKey)) LookByPlayerSight();
}

}  // namespace game
