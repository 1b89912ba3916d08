// The older touch joystick in a test scene of its own pictures: the stick
// frame under the finger, the weapon icon's tap and swipe, look by touch
// against the mouse, the keyboard's walk and grenade keys, and its stop.
#include "characters/controls/UniversalJoystickOLD.h"
#include "engine/physics/CharacterMotor.h"
#include "engine/settings/Settings.h"
#include "engine/ui/LegacyScreen.h"
#include "tests/characters/ControlsFixture.h"

#include <string>

using namespace eng;
using namespace game;

namespace {

// Pictures authored for 1280 x 800: the stick on the left half, the look area
// on the right half with the aim and grenade buttons in it, the weapon icon
// at the top.
constexpr const char* kLegacyControls = R"(
- name: LegacyControls
  UniversalJoystickOLD: {}
  children:
    - {name: JoystickFrame, ScreenTexture: {pixelInset: [0, 0, 200, 200], enabled: false}}
    - {name: JoystickButton, ScreenTexture: {pixelInset: [0, 0, 80, 80], enabled: false}}
    - {name: JoystickArea, ScreenTexture: {pixelInset: [0, 0, 640, 640], color: [1, 1, 1, 0]}}
    - {name: AimArea, ScreenTexture: {pixelInset: [640, 0, 640, 640], color: [1, 1, 1, 0]}}
    - {name: AimButton, ScreenTexture: {pixelInset: [1100, 100, 120, 120]}}
    - {name: ActionButton, ScreenTexture: {pixelInset: [1000, 400, 100, 100]}}
    - {name: ActionArea, ScreenTexture: {pixelInset: [1000, 400, 100, 100], color: [1, 1, 1, 0]}}
    - {name: GrenadeButton, ScreenTexture: {pixelInset: [900, 100, 100, 100]}}
)";

// Kept apart from the other pictures because LoadLegacy splices it into the children of "_global",
// which is why it is indented one level deeper. The icon covers x 560 to 720 and y 700 to 780.
constexpr const char* kWeaponIcon = R"(
    - name: Gui
      children:
        - name: Onscreen
          children: [{name: WeaponIcon, ScreenTexture: {pixelInset: [560, 700, 160, 80]}}]
)";

// Builds its scene by editing the text of the shared controls scene, so the legacy joystick runs
// with the same player and level as the current controls. The pointers below are set by LoadLegacy
// and belong to the scene it loaded last; a test that loads again must not keep older ones.
class LegacyJoystickTest : public controls_test::ControlsTest {
protected:
    void LoadLegacy(int screenWidth = 1280, int screenHeight = 800) {
        // The size has to be set before the scene loads, since the joystick derives pixel values
        // such as the swipe distance from the screen width.
        Screen::SetHeadlessSize(screenWidth, screenHeight);
        std::string scene = kScene;
        // The current controls stay off so that only the legacy one reads input.
        Replace(scene, "  VantarGamepad:\n", "  VantarGamepad:\n    enabled: false\n");
        std::string withIcon = "  children:\n";
        // The + 1 skips the line break that opens the raw string. The GuiCanvas line is put back
        // at the end because the replacement below consumes it.
        withIcon.append(kWeaponIcon + 1).append("    - name: GuiCanvas\n");
        Replace(scene, "  children:\n    - name: GuiCanvas\n", withIcon);
        // The player gets a motion input of its own, and this is the one the joystick is expected
        // to drive.
        Replace(scene, "- name: Player\n", "- name: Player\n  MotorMotionInput: {}\n");
        scene.append(kLegacyControls);
        WriteResource("Scenes/Legacy.yaml", scene);
        ASSERT_TRUE(world().LoadSceneNow("Legacy"));
        Frame();
        legacy = world().Find("LegacyControls")->GetComponent<UniversalJoystickOLD>();
        ASSERT_NE(legacy, nullptr);
        playerMotion = world().Find("Player")->GetComponent<MotorMotionInput>();
        state = world().Find("Player")->GetComponent<PlayerStateMachine>();
        weapons = world().Find("Player")->GetComponent<WeaponController>();
    }
    // Changes the first match only. A missing text fails the test by name, so an edit of the
    // shared scene cannot silently leave one of these changes out.
    static void Replace(std::string& text, const std::string& what, const std::string& with) {
        const auto at = text.find(what);
        ASSERT_NE(at, std::string::npos) << what;
        text.replace(at, what.size(), with);
    }
    ScreenTexture* Picture(const char* name) {
        return world().Find(std::string("LegacyControls/") + name)->GetComponent<ScreenTexture>();
    }
    // Runs a frame after the event, so the caller sees its effect at once. The key stays down
    // until a second call releases it.
    void Key(KeyCode key, bool down) {
        Input::Push(down ? InputEvent::KeyDown(key) : InputEvent::KeyUp(key));
        Frame();
    }

    UniversalJoystickOLD* legacy = nullptr;
    MotorMotionInput* playerMotion = nullptr;
};

TEST_F(LegacyJoystickTest, StickFrameAppearsUnderTheFingerAndLimitsTheValue) {
    LoadLegacy();
    EXPECT_EQ(UniversalJoystickOLD::motionInput.get().Get(), playerMotion);
    Down(1, {200, 300});
    EXPECT_TRUE(Picture("JoystickFrame")->shown());
    // Both pictures are centred on the finger at (200, 300): the frame starts at 200 - 100 and 300
    // - 100, the knob at 200 - 40 and 300 - 40.
    EXPECT_EQ(Picture("JoystickFrame")->pixelInset, (Rect{100, 200, 200, 200}));
    EXPECT_EQ(Picture("JoystickButton")->pixelInset, (Rect{160, 260, 80, 80}));

    Move(1, {300, 300});  // half the frame's width to the right
    EXPECT_EQ(UniversalJoystickOLD::joystickData.get(), (Vec2{1.5f, 0}));
    // The alpha is not clamped at zero; at a stick value of 1.5 it is expected to be -0.5.
    EXPECT_FLOAT_EQ(Picture("JoystickButton")->color.a, -0.5f);
    Move(1, {500, 250});
    // Half a frame, 100 px, is worth 1.5. The finger is now 300 px right and 50 px down from where
    // it landed, so x is held at 1.5 and y becomes -0.75. Each axis is limited by itself; the
    // direction of the finger is not preserved.
    EXPECT_EQ(UniversalJoystickOLD::joystickData.get(), (Vec2{1.5f, -0.75f}));
    Frame();
    EXPECT_FLOAT_EQ(playerMotion->movementVector.x, 1.5f);
    EXPECT_FLOAT_EQ(playerMotion->movementVector.y, -0.75f);

    Up(1, {500, 250});
    EXPECT_FALSE(Picture("JoystickFrame")->shown());
    EXPECT_FALSE(Picture("JoystickButton")->shown());
    EXPECT_FALSE(UniversalJoystickOLD::inMovement.get());
    Frame();
    EXPECT_EQ(playerMotion->movementVector, Vec3{0});
}

TEST_F(LegacyJoystickTest, WeaponIconSwipeNeedsAHundredthOfTheScreenWidthInOneFrame) {
    struct Case {
        int width, height;
        float needed;
    };
    // The distance is a hundredth of the width cut to whole pixels: 12.8 becomes 12 and 10.8
    // becomes 10. Both sizes have the same 16:10 shape as the authored pictures.
    for (const Case c : {Case{1280, 800, 12}, Case{1080, 675, 10}}) {
        LoadLegacy(c.width, c.height);
        EXPECT_FLOAT_EQ(legacy->weaponChangeSensivity, c.needed);
        // Read from the loaded scene, so that the finger lands on the icon at either screen size.
        const Rect icon = world().Find("/_global/Gui/Onscreen/WeaponIcon")->GetComponent<ScreenTexture>()->pixelInset;
        const Vec2 start = icon.Center();
        Down(3, start);
        EXPECT_TRUE(legacy->changingWeapon);
        Move(3, start + Vec2{c.needed, 0});
        EXPECT_TRUE(legacy->changingWeapon) << c.width;
        // The move before was exactly the needed distance and did not switch, so the limit must be
        // exceeded. This one goes from 12 to 25 px at the wider size, a step of 13 in one frame.
        Move(3, start + Vec2{2 * c.needed + 1, 0});
        EXPECT_FALSE(legacy->changingWeapon) << c.width;  // switched
        Up(3, start);
    }
}

TEST_F(LegacyJoystickTest, LiftingAnyFingerCancelsAPendingSwipe) {
    LoadLegacy();
    Down(1, {580, 740});  // weapon icon
    ASSERT_TRUE(legacy->changingWeapon);
    Down(2, {100, 100});  // stick
    Up(2, {100, 100});
    EXPECT_FALSE(legacy->changingWeapon);
    // A step of 100 px is far beyond the 12 needed, yet a cancelled swipe does not start again
    // while the same finger stays down.
    Move(1, {680, 740});
    EXPECT_FALSE(legacy->changingWeapon);
}

TEST_F(LegacyJoystickTest, TouchLookReplacesTheMouseWhileAFingerIsDown) {
    LoadLegacy();
    Frame();
    const float yaw = playerMotion->cameraVector.x;
    Input::Push(InputEvent::MouseMove({0, 0}, {10, 0}));  // 1 unit of "Mouse X"
    Frame();
    EXPECT_NEAR(playerMotion->cameraVector.x - yaw, 1 * 2 * 3, 1e-4f);

    Down(2, {800, 500});  // look area, away from the buttons
    EXPECT_TRUE(UniversalJoystickOLD::inTouchpad.get());
    const float before = playerMotion->cameraVector.x;
    Input::Push(InputEvent::MouseMove({0, 0}, {10, 0}));
    // Queued with Touch and followed by a single Frame, so that the mouse move and the finger move
    // are handled together. The turn must be the finger's 9 degrees alone, without the 6 that the
    // same mouse move gave above.
    Touch(InputEventType::TouchMoved, 2, {800 + 32, 500});  // 32 px = 9 degrees at sensitivity 1
    Frame();
    EXPECT_NEAR(playerMotion->cameraVector.x - before, 9 * legacy->sensivity, 1e-3f);
    Up(2, {832, 500});
    EXPECT_FALSE(UniversalJoystickOLD::inTouchpad.get());
}

TEST_F(LegacyJoystickTest, ShiftWalksAndGrenadeKeyReleaseDuringTouchLookDoesNotThrow) {
    LoadLegacy();
    Key(KeyCode::LeftShift, true);
    EXPECT_FLOAT_EQ(state->charMot->movement.maxForwardSpeed, UniversalJoystickOLD::kWalkSpeed);
    Key(KeyCode::LeftShift, false);
    EXPECT_FLOAT_EQ(state->charMot->movement.maxForwardSpeed, state->maxRunSpeed);

    weapons->grenades = 2;
    Key(KeyCode::G, true);
    EXPECT_TRUE(legacy->inActionAiming);
    Down(2, {800, 500});
    Key(KeyCode::G, false);
    EXPECT_TRUE(legacy->inActionAiming);  // the look finger keeps the aim
    Up(2, {800, 500});
    EXPECT_FALSE(legacy->inActionAiming);  // its end throws
}

TEST_F(LegacyJoystickTest, SensitivitiesAreStoredAndTheStopClearsTheStick) {
    // Both values are stored before the load, because the joystick takes them over as the scene
    // starts.
    Settings::SetFloat("LookSens", 3);
    Settings::SetFloat("aimOffsetX", 0.1f);
    LoadLegacy();
    EXPECT_FLOAT_EQ(legacy->sensivity, 3);
    // The offset is a share of the screen width: 0.1 of 1280 is 128 px. It shifts the grenade
    // button by the same amount as the aim button.
    EXPECT_FLOAT_EQ(Picture("AimButton")->pixelInset.x, 1100 + 128);
    EXPECT_FLOAT_EQ(Picture("GrenadeButton")->pixelInset.x, 900 + 128);
    legacy->SetAimSensivity(0.5f);
    EXPECT_FLOAT_EQ(Settings::GetFloat("AimSens"), 0.5f);

    Down(1, {200, 300});
    Move(1, {260, 300});
    // Makes sure the stick is really in use; otherwise the checks after the stop would pass
    // without anything having been cleared.
    ASSERT_TRUE(UniversalJoystickOLD::inMovement.get());
    // The finger is still down and no frame follows, so disabling must do all the clearing itself.
    // The stick state is static and would otherwise outlive this component, and the player would
    // keep the last movement vector.
    legacy->SetEnabled(false);
    EXPECT_FALSE(UniversalJoystickOLD::inMovement.get());
    EXPECT_EQ(UniversalJoystickOLD::moveTouchId.get(), -1);
    EXPECT_EQ(UniversalJoystickOLD::joystickData.get(), Vec2{0});
    EXPECT_EQ(playerMotion->movementVector, Vec3{0});
    EXPECT_FALSE(Picture("JoystickFrame")->shown());
}

}  // namespace
