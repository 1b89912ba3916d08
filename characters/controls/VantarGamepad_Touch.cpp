// The touch side: the on-screen areas and buttons, the floating stick, look by
// drag, tap and swipe buttons, and the HUD button states.
#include "characters/controls/ResizeRect.h"
#include "characters/controls/TouchDelta.h"
#include "characters/controls/VantarGamepad.h"
#include "characters/member/MotorMotionInput.h"
#include "characters/member/PlayerDamageReciever.h"
#include "characters/member/PlayerStateMachine.h"
#include "characters/weapons/WeaponController.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "level/gui/InGameGUI.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

enum AimIcon { kStabIcon = 0, kAimIcon = 1 };
/// How fast the look follows the finger: the share of the way per second.
constexpr float kLookFollowRate = 30;

Rect ScreenRectOf(const ControlMapping& mapping) {
    if (!mapping.buttonRect) return {};
    return ResizeRect::RectTransformToScreenSpace(*mapping.buttonRect);
}

void SetAlpha(const Ref<Image>& image, float alpha) {
    if (!image) return;
    image->color.a = alpha;
}

void Show(const Ref<Image>& image, bool shown) {
    if (image) image->SetEnabled(shown);
}

}  // namespace

void VantarGamepad::LoadButtonRects() {
    aimButtonRect = ScreenRectOf(controlKeys.aimButton);
    grenadeButtonRect = ScreenRectOf(controlKeys.grenadeButton);
    actionButtonAreaRect = ScreenRectOf(controlKeys.useButtonArea);
    aimAreaRect = ScreenRectOf(controlKeys.aimArea);
    walkAreaRect = ScreenRectOf(controlKeys.walkArea);
    weaponButtonRect = ScreenRectOf(controlKeys.reloadWeaponButton);
    menuButtonRect = ScreenRectOf(controlKeys.menuKey);
    healthButtonRect = ScreenRectOf(controlKeys.healKey);
}

bool VantarGamepad::IsTouchInsideList(Vec2 position, const Rect& rect) {
    return rect.x <= position.x && position.x < rect.x + rect.width && rect.y <= position.y &&
           position.y < rect.y + rect.height;
}

void VantarGamepad::OnScreenJoystick() {
    if (!inAiming && !inActionAiming && !state->cameraIsLocked) motionInput->GetFar();
    if (state->cameraIsLocked) motionInput->GetNearNoZoom();

    const std::vector<Touch>& touches = Input::Touches();
    touchTheScreen = !touches.empty();
    // A copy: a step below may call into code that reads input again.
    for (const Touch& touch : std::vector<Touch>(touches)) {
        switch (touch.phase) {
            case TouchPhase::Began: TouchBegan(touch); break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary: TouchMoved(touch); break;
            case TouchPhase::Ended: TouchEnded(touch); break;
            case TouchPhase::Cancelled: break;
        }
    }
    // A finger that was cancelled, lifted while the game was paused, or lifted
    // on a button with a tap pending gives up its stick or look role here.
    auto stillDown = [&touches](int fingerId) {
        return std::any_of(touches.begin(), touches.end(), [fingerId](const Touch& t) {
            return t.fingerId == fingerId && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Cancelled;
        });
    };
    if (inMovement && !stillDown(moveTouchId)) ReleaseStick();
    if (inTouchpad && !stillDown(aimTouchId)) ReleaseLook();
    if (changingWeapon && !stillDown(weaponTouchId_)) changingWeapon = false;
    if (changingChar && !stillDown(charTouchId_)) changingChar = false;
}

void VantarGamepad::TouchBegan(const Touch& touch) {
    Vec2 at = touch.position;
    ShowAimAndGrenadeButtons(1);
    if (IsTouchInsideList(at, actionButtonAreaRect)) CommitAction();
    if (IsTouchInsideList(at, menuButtonRect)) {
        changingChar = true;
        charTouchId_ = touch.fingerId;
    }
    if (IsTouchInsideList(at, healthButtonRect)) HealAction();

    if (IsTouchInsideList(at, weaponButtonRect)) {
        changingWeapon = true;
        weaponTouchId_ = touch.fingerId;
    } else if (IsTouchInsideList(at, walkAreaRect) && !inMovement) {
        fingerStartPosition = at;
        moveTouchId = touch.fingerId;
        inMovement = true;
    } else if (IsTouchInsideList(at, aimAreaRect) && !inTouchpad) {
        aimTouchId = touch.fingerId;
        inTouchpad = true;
        if (IsTouchInsideList(at, aimButtonRect)) {
            CheckBeforeAim();
            if (GunInHand()) {
                inAiming = true;
                weaponScript->trigger = true;
                sensivity = aimSensivity;
            }
        } else if (IsTouchInsideList(at, grenadeButtonRect) && state->weaponCont->grenades >= 1 &&
                   !state->semiLockedState) {
            state->AimCamera();
            state->weaponCont->AimGrenade();
            inActionAiming = true;
        }
    }
}

void VantarGamepad::TouchMoved(const Touch& touch) {
    if (inMovement && touch.fingerId == moveTouchId) {
        CalculateJoystickData(touch.position);
    } else if (inTouchpad && touch.fingerId == aimTouchId) {
        direction = CalculateDelta(touch);
        CalculateAimingData();
        // The view is set as the finger reports, before the gun below fires:
        // a shot's kick, and the return of the one before, then move the view
        // the finger chose instead of being written over after the shot, and
        // a frame without a look finger leaves the view to the other inputs.
        if (motionInput->enabled()) motionInput->cameraVector = Vec3{aimingData.get().x, aimingData.get().y, 0};
        if (inAiming) {
            state->AimCamera();
            state->weaponCont->AimWeapon();
        } else if (inActionAiming) {
            state->AimCamera();
            state->weaponCont->AimGrenade();
        }
    }
    if (changingWeapon && touch.fingerId == weaponTouchId_ &&
        std::abs(CalculateDelta(touch).x) > weaponChangeSensivity) {
        state->WeaponSwitchState();
        changingWeapon = false;
    }
    if (changingChar && touch.fingerId == charTouchId_ && std::abs(CalculateDelta(touch).x) > weaponChangeSensivity) {
        changingChar = false;
        SwitchToNextPlayer();
    }
}

void VantarGamepad::TouchEnded(const Touch& touch) {
    Vec2 at = touch.position;
    const bool weaponFinger = changingWeapon && touch.fingerId == weaponTouchId_;
    const bool charFinger = changingChar && touch.fingerId == charTouchId_;
    // A button's finger that slid off and lifted elsewhere leaves no swipe armed
    // for some later drag to set off.
    if (weaponFinger) changingWeapon = false;
    if (charFinger) changingChar = false;
    if (inMovement && touch.fingerId == moveTouchId) {
        ReleaseStick();
    } else if (weaponFinger && IsTouchInsideList(at, weaponButtonRect)) {
        state->TryToReload();
    } else if (charFinger && IsTouchInsideList(at, menuButtonRect)) {
        mainGui->OpenMenu();
    } else if (inTouchpad && touch.fingerId == aimTouchId) {
        ReleaseLook();
    }
}

void VantarGamepad::ReleaseStick() {
    joystickData = Vec2{0};
    inMovement = false;
    moveTouchId = -1;
}

void VantarGamepad::ReleaseLook() {
    inTouchpad = false;
    aimTouchId = -1;
    // An aim or a grenade that a held pad or keyboard control keeps up is that
    // control's to end: a look finger lifting meanwhile neither lowers the gun
    // nor throws (the control's own release throws, or waits for this finger).
    if (HeldByControl()) return;
    TryToDisaim();
}

bool VantarGamepad::HeldByControl() {
    if (!useGamepad) return false;
    return (gamepadAim && ButtonIsPressed(controlKeys.aimButton)) ||
           (gamepadGren && ButtonIsPressed(controlKeys.grenadeButton));
}

void VantarGamepad::CalculateJoystickData(Vec2 position) {
    if (state->damage->dead) {
        joystickData = Vec2{0};
        return;
    }
    // Not limited here: the motion input limits the length of the move.
    joystickData = (position - fingerStartPosition) / fullSpeedInPixels;
}

Vec2 VantarGamepad::CalculateDelta(const Touch& touch) { return TouchDeltaThisFrame(touch); }

void VantarGamepad::CalculateAimingData() {
    Vec3 camera = motionInput->cameraVector;
    float pixelsPerDegree = oneDegreeInPixels / sensivity;
    float targetYaw = camera.x + direction.x / pixelsPerDegree;
    float targetPitch = camera.y - direction.y / pixelsPerDegree;  // dragging up looks up
    float t = std::clamp(kLookFollowRate * Time::delta, 0.0f, 1.0f);
    aimingData = Vec2{std::lerp(camera.x, targetYaw, t), std::lerp(camera.y, targetPitch, t)};
}

// ------------------------------------------------------------ buttons

void VantarGamepad::CommitAction() {
    if (inAiming || inActionAiming) return;
    if (state->weaponCont->action == ACTION_OF(state->weaponCont, AimGrenade)) return;
    StartRoutine(state->ActionState());
}

void VantarGamepad::HealAction() { state->weaponCont->UseHealthPack(); }

void VantarGamepad::CheckBeforeAim() { state->AimButtonAction(); }

void VantarGamepad::TryToDisaim() {
    if (inAiming) {
        inAiming = false;
        sensivity = viewSensivity;
        state->CameraDisaim();
        weaponScript->trigger = false;
    } else if (inActionAiming) {
        inActionAiming = false;
        state->CameraDisaim();
        state->GrenadeDisaim();
    }
}

bool VantarGamepad::GunInHand() { return state->weaponCont->aimAction == ACTION_OF(state->weaponCont, AimWeapon); }

void VantarGamepad::ShowAimAndGrenadeButtons(float alpha) {
    SetAlpha(screenElements.aimButton, alpha);
    SetAlpha(screenElements.grenadeButton, alpha);
}

// ------------------------------------------------------------ HUD button states

void VantarGamepad::AimButtonStatus() {
    const Ref<Image>& button = screenElements.aimButton;
    if (state->semiLockedState || state->lockedState) {
        Show(button, false);
        return;
    }
    WeaponController& weapons = *state->weaponCont;
    Show(button, weapons.FoundEnemyToStab() || weapons.currentWeapon != 0);
    if (weapons.FoundEnemyToStab()) {
        if (lastAimButtonStatus != kStabIcon) {
            Show(button, true);
            if (button) button->sprite = aimButtonStabTexture;
            lastAimButtonStatus = kStabIcon;
        }
    } else if (lastAimButtonStatus != kAimIcon) {
        if (button) button->sprite = aimButtonAimTexture;
        Show(button, true);
        lastAimButtonStatus = kAimIcon;
    }
}

void VantarGamepad::ActionButtonStatus() { Show(screenElements.actionButton, weaponScript->actionButtonIsActive); }

void VantarGamepad::GrenadeButtonStatus() {
    Show(screenElements.grenadeButton, !state->semiLockedState && weaponScript->grenades > 0);
}

}  // namespace game
