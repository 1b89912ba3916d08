/*
 * Sets up the player's controls, ties them to the controlled member and runs the input steps of
 * each frame. Creation reads saved options and the buttons' default places; the start then finds
 * the player, aligns the look angles and derives pixel measures from the screen. Frames refresh
 * those measures after a resize, then update the button states before reading touch, gamepad and
 * keyboard. Switching members ends the old member's aim first and then points the shared motion
 * input at the new one.
 */
#include "characters/controls/VantarGamepad.h"

#include "characters/controls/ResizeRect.h"
#include "characters/member/MotorMotionInput.h"
#include "characters/member/PlayerStateMachine.h"
#include "characters/weapons/WeaponController.h"
#include "engine/physics/CharacterMotor.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/World.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "level/gui/InGameGUI.h"
#include "level/runtime/LevelControl.h"

namespace game {

COMPONENT(VantarGamepad, Component) {
    FIELD(controlKeys);
    FIELD(screenElements);
    FIELD(aimButtonAimTexture);
    FIELD(aimButtonStabTexture);
    FIELD(elementCanvas);
    FIELD(cmToFullSpeed);
    FIELD(sensivity);
    FIELD(viewSensivity);
    FIELD(aimSensivity);
    FIELD(useGamepad);
    FIELD(inAiming);
    FIELD(inActionAiming);
    MESSAGE(SetLookSensivity);
    MESSAGE(SetAimSensivity);
    MESSAGE(SetAimButtonOffsetX);
    MESSAGE(SetAimButtonOffsetY);
    MESSAGE(LoadButtonRects);
    MESSAGE(SwitchToNextPlayer);
    MESSAGE(TryToDisaim);
    MESSAGE(LookByPlayerSight);
    // The team spawn of the level controller turns the camera through this
    // component, so it connects to the player before anyone else starts.
    START_ORDER(-100);
}

namespace {

constexpr float kReferenceWidth = 1280;
constexpr float kReferenceHeight = 800;
/// Taken when the screen does not report its density.
constexpr float kFallbackDpi = 300;
constexpr float kCentimetresPerInch = 2.54f;
constexpr float kDegreesPerTurn = 360;
/// A swipe is a frame with more sideways travel than this share of the screen width.
constexpr int kSwipeWidthDivisor = 100;

/// The width of the screen that touch positions are given in.
float ScreenWidth() { return static_cast<float>(Screen::width()); }

}  // namespace

void VantarGamepad::OnCreate() {
    referenceResolution = {kReferenceWidth, kReferenceHeight};
    LoadButtonRects();
    screenElementsStatic = screenElements;
    // A saved value replaces the component's own. sensivity is copied afterwards so that it starts
    // from the saved look speed.
    if (Settings::HasKey("LookSens")) viewSensivity = Settings::GetFloat("LookSens");
    if (Settings::HasKey("AimSens")) aimSensivity = Settings::GetFloat("AimSens");
    sensivity = viewSensivity;
    mainGui = object().root()->GetComponent<InGameGUI>();
    // NOLINTNEXTLINE(bugprone-integer-division): a swipe is counted in whole pixels
    weaponChangeSensivity = static_cast<float>(Screen::width() / kSwipeWidthDivisor);
    // The gamepad is on unless a saved value other than 1 turns it off: no key gives true, 1 gives
    // true, 0 gives false.
    useGamepad = !(Settings::HasKey("UseGP") && Settings::GetInt("UseGP") != 1);
    // The default places must be read before LoadAimButtonOffset first shifts the buttons in
    // OnStart. Offsets are counted from these values, so reading them later would build a saved
    // shift into the default.
    if (controlKeys.aimButton.buttonRect) {
        Vec2 at = controlKeys.aimButton.buttonRect->anchoredPosition;
        aimButtonDefaultPosX = at.x;
        aimButtonDefaultPosY = at.y;
    }
    if (controlKeys.grenadeButton.buttonRect) {
        Vec2 at = controlKeys.grenadeButton.buttonRect->anchoredPosition;
        grenadeButtonDefaultPosX = at.x;
        grenadeButtonDefaultPosY = at.y;
    }
    if (Settings::HasKey("GamepadProfile")) LoadConfigByName(Settings::GetString("GamepadProfile"));
}

void VantarGamepad::OnStart() {
    // Has to come first: LookByPlayerSight below uses both the player and the motion input found
    // here.
    ConnectToPlayer();
    StopJoystick();
    LookByPlayerSight();
    LoadAimButtonOffset();
    LoadButtonRects();
    thisDPI = Screen::dpi();
    // A density of zero would make the full-speed distance zero.
    if (thisDPI == 0) thisDPI = kFallbackDpi;
    // Converts a finger distance in centimetres to pixels: 1 cm at 254 dots per inch is 100
    // pixels.
    fullSpeedInPixels = cmToFullSpeed * (thisDPI / kCentimetresPerInch);
    oneDegreeInPixels = ScreenWidth() / kDegreesPerTurn;
    laidOutFor_ = Screen::size();
}

// Redoes the layout and the measures that depend on the screen's size, and returns at once while
// the size is unchanged. fullSpeedInPixels is left alone because it comes from the density.
void VantarGamepad::FollowScreenSize() {
    if (Screen::size() == laidOutFor_) return;
    laidOutFor_ = Screen::size();
    LoadAimButtonOffset();
    LoadButtonRects();
    // NOLINTNEXTLINE(bugprone-integer-division): a swipe is counted in whole pixels
    weaponChangeSensivity = static_cast<float>(Screen::width() / kSwipeWidthDivisor);
    oneDegreeInPixels = ScreenWidth() / kDegreesPerTurn;
}

void VantarGamepad::OnFrame() {
    FollowScreenSize();
    // A pause skips all input steps, yet the screen size is still followed above.
    if (mainGui->pauseStatus) {
        // Behind the hub terminal a member would otherwise run on with the last stick value.
        motionInput->movementVector = Vec3{0};
        return;
    }
    AimButtonStatus();
    ActionButtonStatus();
    GrenadeButtonStatus();
    OnScreenJoystick();
    if (useGamepad) JoystickInput();
    KeyBoardInput();
}

// ------------------------------------------------------------ the controlled member

void VantarGamepad::ConnectToPlayer() {
    // The scene must hold both "Player" and "_global", since their components are fetched without
    // a null test. The motion input sits on the global object, not on the member, which is why it
    // can outlast a switch of members.
    currentPlayer = World::Get().Find("Player");
    globalObj = World::Get().Find("_global");
    motionInput = globalObj->GetComponent<MotorMotionInput>();
    weaponScript = currentPlayer->GetComponent<WeaponController>();
    state = currentPlayer->GetComponent<PlayerStateMachine>();
    SetAimingData();
}

void VantarGamepad::SwitchToNextPlayer() {
    LevelControl& level = *mainGui->levelControl;
    int before = level.currentCharacterId;
    int now = level.SwitchToNextPlayer();
    // An unchanged id means that no other member took over, so a running aim and the stick are
    // left undisturbed.
    if (now == before) return;
    // Must run before state and weaponScript are reassigned, because it ends the aim through the
    // old member's components.
    EndAimForSwitch();
    currentPlayer = level.characterTeam[now];
    weaponScript = currentPlayer->GetComponent<WeaponController>();
    state = currentPlayer->GetComponent<PlayerStateMachine>();
    // The one motion input serves whichever member is controlled, so its member and motor must be
    // replaced together.
    motionInput->currentPlayer = currentPlayer;
    motionInput->motor = currentPlayer->GetComponent<CharacterMotor>();
    StopJoystick();
    SetAimingData();
    mainGui->UpdateGuiByPlayer(now);
    // Turns the camera to the new member's facing and refreshes aimingData, which until now held
    // the angles from the old view.
    LookByPlayerSight();
}

void VantarGamepad::EndAimForSwitch() {
    // The old member goes to the team AI: it must neither keep firing nor
    // throw a grenade that the next release would ask of the new member.
    if (inAiming) {
        inAiming = false;
        sensivity = viewSensivity;
        state->CameraDisaim();
        weaponScript->trigger = false;
    } else if (inActionAiming) {
        inActionAiming = false;
        state->CameraDisaim();
        weaponScript->EndThrowGrenade();  // put away, not thrown
    }
    // Cleared whether or not an aim was running, so no pad aim state carries over to the new
    // member.
    gamepadAim = false;
    gamepadGren = false;
}

// Releases both finger roles, with -1 standing for no finger, and stops movement at once. The
// motion input is tested first, so the touch state can be reset even without one. Taking
// aimingData from the camera keeps the stored angles in step with the current view.
void VantarGamepad::StopJoystick() {
    joystickData = Vec2{0};
    if (motionInput.get()) {
        motionInput->movementVector = Vec3{0};
        aimingData = Vec2{motionInput->cameraVector.x, motionInput->cameraVector.y};
    }
    inMovement = false;
    inTouchpad = false;
    moveTouchId = -1;
    aimTouchId = -1;
}

// Unlike StopJoystick, this needs a connected motion input.
void VantarGamepad::SetAimingData() { aimingData = Vec2{motionInput->cameraVector.x, motionInput->cameraVector.y}; }

void VantarGamepad::LookByPlayerSight() {
    // The camera is turned before the angles are copied; the other order would keep the old view
    // in aimingData.
    motionInput->SetCameraRotation(currentPlayer->rotation());
    SetAimingData();
}

// ------------------------------------------------------------ options

void VantarGamepad::SetLookSensivity(float value) {
    sensivity = value;
    viewSensivity = value;
    Settings::SetFloat("LookSens", value);
}

void VantarGamepad::SetAimSensivity(float value) {
    // The speed currently in use, sensivity, is not touched here.
    aimSensivity = value;
    Settings::SetFloat("AimSens", value);
}

// The value is a share of the screen width, counted from the default place: 0.05 on 1920 pixels
// shifts by 96. Repeated calls therefore do not add up. Each button keeps its y, and a button
// without a rect is skipped.
void VantarGamepad::SetAimButtonOffsetX(float value) {
    float shift = ScreenWidth() * value;
    if (auto& aim = controlKeys.aimButton.buttonRect)
        aim->SetAnchoredPosition({aimButtonDefaultPosX + shift, aim->anchoredPosition.y});
    if (auto& grenade = controlKeys.grenadeButton.buttonRect)
        grenade->SetAnchoredPosition({grenadeButtonDefaultPosX + shift, grenade->anchoredPosition.y});
}

void VantarGamepad::SetAimButtonOffsetY(float value) {
    float shift = ScreenWidth() * value;  // the width, as for x, so the step looks the same both ways
    if (auto& aim = controlKeys.aimButton.buttonRect)
        aim->SetAnchoredPosition({aim->anchoredPosition.x, aimButtonDefaultPosY + shift});
    if (auto& grenade = controlKeys.grenadeButton.buttonRect)
        grenade->SetAnchoredPosition({grenade->anchoredPosition.x, grenadeButtonDefaultPosY + shift});
}

// An axis with no saved offset keeps its current position.
void VantarGamepad::LoadAimButtonOffset() {
    if (Settings::HasKey("aimOffsetX")) SetAimButtonOffsetX(Settings::GetFloat("aimOffsetX"));
    if (Settings::HasKey("aimOffsetY")) SetAimButtonOffsetY(Settings::GetFloat("aimOffsetY"));
}

}  // namespace game
