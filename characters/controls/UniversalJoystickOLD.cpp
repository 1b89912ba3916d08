// The component as a whole: its binding to "Player", the legacy pictures it
// scales at creation, the per-frame order, and the shared small operations.
#include "characters/controls/UniversalJoystickOLD.h"

#include "characters/member/MotorMotionInput.h"
#include "characters/member/PlayerStateMachine.h"
#include "characters/weapons/WeaponController.h"
#include "engine/core/Log.h"
#include "engine/graphics/Texture.h"
#include "engine/platform/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/World.h"
#include "engine/settings/Settings.h"
#include "engine/ui/LegacyScreen.h"
#include "level/gui/InGameGUI.h"
#include "level/gui/Resize.h"

namespace game {

COMPONENT(UniversalJoystickOLD, Component) {
    FIELD(lastAimButtonStatus);
    FIELD(sensivity);
    FIELD(viewSensivity);
    FIELD(aimSensivity);
    FIELD(controlKeys);
    MESSAGE(SetLookSensivity);
    MESSAGE(SetAimSensivity);
    MESSAGE(SetAimButtonOffsetX);
    MESSAGE(SetAimButtonOffsetY);
}

namespace {
constexpr const char* kAimPicture = "Textures/Gui/AimButton";
constexpr const char* kStabPicture = "Textures/Gui/StabButton";
constexpr const char* kWeaponIcon = "/_global/Gui/Onscreen/WeaponIcon";

void ShowTexture(const Ref<ScreenTexture>& texture, bool shown) {
    if (texture) texture->SetShown(shown);
}
}  // namespace

// Gives null for a missing control, so OnCreate can pass on the result of each Find unchecked.
Ref<ScreenTexture> UniversalJoystickOLD::TextureOf(const Ref<Object>& control) {
    return control ? control->GetComponent<ScreenTexture>() : nullptr;
}

// Saved sensitivities override the scene's values. Without a Player the early return comes before
// state and weaponScript are assigned, and OnFrame checks both before it does any work.
void UniversalJoystickOLD::OnCreate() {
    if (Settings::HasKey("LookSens")) viewSensivity = Settings::GetFloat("LookSens");
    if (Settings::HasKey("AimSens")) aimSensivity = Settings::GetFloat("AimSens");
    sensivity = viewSensivity;

    mainGui = object().root()->GetComponent<InGameGUI>();
    player = World::Get().Find("Player");
    if (!player) {
        Log::Error("{}: the legacy joystick needs a scene object named Player", object().Path());
        return;
    }
    motionInput = player->GetComponent<MotorMotionInput>();
    weaponScript = player->GetComponent<WeaponController>();
    state = player->GetComponent<PlayerStateMachine>();

    joystickFrame = object().Find("JoystickFrame");
    joystickButton = object().Find("JoystickButton");
    joystickButtonGui = TextureOf(joystickButton);
    joystickArea = object().Find("JoystickArea");
    aimArea = object().Find("AimArea");
    aimButton = object().Find("AimButton");
    aimButtonGui = TextureOf(aimButton);
    aimButtonAimTexture = Resources::Load<Texture>(kAimPicture);
    aimButtonStabTexture = Resources::Load<Texture>(kStabPicture);
    actionButton = object().Find("ActionButton");
    actionArea = object().Find("ActionArea");
    actionButtonGui = TextureOf(actionButton);
    grenadeButton = object().Find("GrenadeButton");
    grenadeButtonGui = TextureOf(grenadeButton);
    weaponChangeButton = World::Get().Find(kWeaponIcon);

    // Scales a control's picture and returns its new rectangle; a control absent from the scene
    // yields an empty one instead of a null access.
    auto scale = [](Object* control) {
        if (control) return Resize::WidthRelative(*control, true);
        return Rect{};
    };
    const Rect frame = scale(joystickFrame.get().Get());
    for (Object* control : {joystickButton.Get(), joystickArea.Get(), aimArea.Get()}) scale(control);
    const Rect aim = scale(aimButton.Get());
    // The scaled positions are kept as the base for the user's offsets. SetAimButtonOffsetX and
    // SetAimButtonOffsetY add to these and not to the current place, so repeated calls don't
    // accumulate.
    aimButtonDefaultPosX = aim.x;
    aimButtonDefaultPosY = aim.y;
    scale(actionButton.Get());
    scale(actionArea.Get());
    const Rect grenade = scale(grenadeButton.Get());
    grenadeButtonDefaultPosX = grenade.x;
    grenadeButtonDefaultPosY = grenade.y;

    joystickHalfsize = frame.width / 2;
    // NOLINTNEXTLINE(bugprone-integer-division): a swipe is counted in whole pixels
    weaponChangeSensivity = static_cast<float>(Screen::width() / kSwipeDivisor);

    inMovement = false;
    inTouchpad = false;
    inAiming = false;
    moveTouchId = -1;
    aimTouchId = -1;
}

// Loading the offsets relies on the default positions that OnCreate has recorded.
void UniversalJoystickOLD::OnStart() {
    SetAimingData();
    LoadAimButtonOffset();
}

// Takes over the camera's present angles, so that touch aiming continues from the current view;
// OnFrame writes aimingData back to cameraVector, and stale angles would make the view jump.
void UniversalJoystickOLD::SetAimingData() {
    if (MotorMotionInput* motion = motionInput.get().Get())
        aimingData = {motion->cameraVector.x, motion->cameraVector.y};
}

void UniversalJoystickOLD::OnFrame() {
    // The button methods below use state and weaponScript without checks of their own, so this
    // guard must stay ahead of them.
    if (!state || !weaponScript || !motionInput.get()) return;
    if (mainGui && mainGui->pauseStatus) return;
    KeyBoardInput();
    AimButtonStatus();
    ActionButtonStatus();
    GrenadeButtonStatus();
    OnScreenJoystick();
    // Only one source sets the view here: touch replaces cameraVector with aimingData and clears
    // its z, otherwise the mouse is read.
    if (touchTheScreen) {
        motionInput->cameraVector = Vec3{aimingData.x, aimingData.y, 0};
    } else {
        MouseInput();
    }
    JoystickInput();
}

void UniversalJoystickOLD::LoadAimButtonOffset() {
    SetAimButtonOffsetX(Settings::GetFloat("aimOffsetX", 0));
    SetAimButtonOffsetY(Settings::GetFloat("aimOffsetY", 0));
}

// Both offsets are fractions of the screen width.
void UniversalJoystickOLD::SetAimButtonOffsetX(float v) {
    // On a screen 1280 wide, 0.1 moves both buttons 128 pixels from their default x.
    const float shift = static_cast<float>(Screen::width()) * v;
    if (aimButtonGui) aimButtonGui->pixelInset.x = aimButtonDefaultPosX + shift;
    if (grenadeButtonGui) grenadeButtonGui->pixelInset.x = grenadeButtonDefaultPosX + shift;
}

void UniversalJoystickOLD::SetAimButtonOffsetY(float v) {
    // The width serves here too: at 1280 x 800, 0.1 means 128 pixels and not 80.
    const float shift = static_cast<float>(Screen::width()) * v;
    if (aimButtonGui) aimButtonGui->pixelInset.y = aimButtonDefaultPosY + shift;
    if (grenadeButtonGui) grenadeButtonGui->pixelInset.y = grenadeButtonDefaultPosY + shift;
}

void UniversalJoystickOLD::CheckBeforeAim() { state->AimButtonAction(); }

void UniversalJoystickOLD::HealAction() { state->weaponCont->UseHealthPack(); }

// Ignored during a gun or grenade aim, so the action routine can't start on top of one.
void UniversalJoystickOLD::CommitAction() {
    if (inAiming || inActionAiming || GrenadeAimRunning()) return;
    StartRoutine(state->ActionState());
}

// Changes both the sensitivity in use and the one TryToDisaim restores, then saves it for OnCreate
// to read.
void UniversalJoystickOLD::SetLookSensivity(float v) {
    sensivity = v;
    viewSensivity = v;
    Settings::SetFloat("LookSens", v);
}

// Unlike SetLookSensivity, this leaves the sensitivity in use alone.
void UniversalJoystickOLD::SetAimSensivity(float v) {
    aimSensivity = v;
    Settings::SetFloat("AimSens", v);
}

void UniversalJoystickOLD::OnDisable() { StopJoystick(); }

// Clears the movement vector as well as the stick, since a value left there would outlast the
// released finger. Forgetting both touch ids (-1) drops any finger being followed. An aim in
// progress is not ended here; TryToDisaim does that.
void UniversalJoystickOLD::StopJoystick() {
    joystickData = Vec2{0};
    if (MotorMotionInput* motion = motionInput.get().Get()) motion->movementVector = Vec3{0};
    if (Object* frame = joystickFrame.get().Get()) {
        if (auto* texture = frame->GetComponent<ScreenTexture>()) texture->SetShown(false);
    }
    ShowTexture(joystickButtonGui.get(), false);
    inMovement = false;
    inTouchpad = false;
    moveTouchId = -1;
    aimTouchId = -1;
}

void UniversalJoystickOLD::LookByPlayerSight() {
    Log::Info("reset camera");
    if (MotorMotionInput* motion = motionInput.get().Get(); motion && player)
        motion->SetCameraRotation(player->rotation());
    // Must follow the camera turn, so that the angles copied are those after it.
    SetAimingData();
}

// Ends one aim at most, the gun's first. That branch also restores the look sensitivity and
// releases the trigger; the grenade branch tells state to end both the camera aim and the grenade
// aim. With neither flag set nothing happens.
void UniversalJoystickOLD::TryToDisaim() {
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

// Judged by which method aimAction is bound to, not by the weapon index; GrenadeAimRunning tests
// the separate action slot the same way.
bool UniversalJoystickOLD::GunInHand() {
    return state->weaponCont->aimAction == ACTION_OF(state->weaponCont, AimWeapon);
}

bool UniversalJoystickOLD::GrenadeAimRunning() {
    return state->weaponCont->action == ACTION_OF(state->weaponCont, AimGrenade);
}

// Changes only the opacity; whether the pictures are shown is decided by the status methods below.
void UniversalJoystickOLD::SetAimAndGrenadeAlpha(float alpha) {
    if (aimButtonGui) aimButtonGui->color.a = alpha;
    if (grenadeButtonGui) grenadeButtonGui->color.a = alpha;
}

// ------------------------------------------------------------ button states

void UniversalJoystickOLD::AimButtonStatus() {
    if (state->semiLockedState || state->lockedState) {
        ShowTexture(aimButtonGui, false);
        return;
    }
    WeaponController& weapons = *state->weaponCont;
    // An enemy that can be stabbed brings up the button even with weapon 0 selected.
    ShowTexture(aimButtonGui, weapons.FoundEnemyToStab() || weapons.currentWeapon != 0);
    if (weapons.FoundEnemyToStab()) {
        // lastAimButtonStatus remembers the picture in place, 0 for stab and 1 for aim, so the
        // texture is assigned only when the kind changes.
        if (lastAimButtonStatus != 0) {
            ShowTexture(aimButtonGui, true);
            if (aimButtonGui) aimButtonGui->texture = aimButtonStabTexture;
            lastAimButtonStatus = 0;
        }
    } else if (lastAimButtonStatus != 1) {
        if (aimButtonGui) aimButtonGui->texture = aimButtonAimTexture;
        ShowTexture(aimButtonGui, true);
        lastAimButtonStatus = 1;
    }
}

void UniversalJoystickOLD::ActionButtonStatus() { ShowTexture(actionButtonGui, weaponScript->actionButtonIsActive); }

// Running out of grenades hides the button, as does semiLockedState; lockedState is not consulted
// here, unlike in AimButtonStatus.
void UniversalJoystickOLD::GrenadeButtonStatus() {
    ShowTexture(grenadeButtonGui, !state->semiLockedState && weaponScript->grenades > 0);
}

}  // namespace game
