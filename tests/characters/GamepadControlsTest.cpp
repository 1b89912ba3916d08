// The gamepad and keyboard side of the player's input through the shipped axes.
#include "engine/settings/Settings.h"
#include "tests/characters/ControlsFixture.h"

using namespace eng;
using game::VantarGamepad;

namespace {

using GamepadControls = controls_test::ControlsTest;

TEST_F(GamepadControls, RightStickTurnsByStepsOfTheSensitivity) {
    LoadLevel();
    ConnectPad();
    PadAxis(controller::kAxisRightX, 1);
    Frame();
    float yaw = motion->cameraVector.x;
    Frame();
    // Full deflection is one unit at 40 frames a second, two degrees a unit at sensitivity 1.
    EXPECT_NEAR(motion->cameraVector.x - yaw, 4, 0.01f);

    // A camera flight holds the motion input; the look must not pile up meanwhile.
    motion->SetEnabled(false);
    yaw = motion->cameraVector.x;
    Frame();
    Frame();
    EXPECT_EQ(motion->cameraVector.x, yaw);
    motion->SetEnabled(true);
    Frame();
    EXPECT_NEAR(motion->cameraVector.x - yaw, 4, 0.01f);
}

TEST_F(GamepadControls, KeyboardAndTouchStickAddUp) {
    LoadLevel();
    Input::Push(InputEvent::KeyDown(KeyCode::D));
    Down(1, {200, 200});
    Move(1, {200, 230});
    for (int i = 0; i < 20; ++i) Frame();  // the key pair eases in
    EXPECT_NEAR(motion->movementVector.x, 1, 0.01f);
    EXPECT_NEAR(motion->movementVector.y, 30 / pad->fullSpeedInPixels, 0.01f);
}

TEST_F(GamepadControls, UseButtonMarksThePadInUse) {
    LoadLevel();
    ConnectPad();
    EXPECT_FALSE(VantarGamepad::gamepadAction.get());
    PadButton(controller::kButtonA, true);
    Frame();
    EXPECT_TRUE(VantarGamepad::gamepadAction.get());
}

TEST_F(GamepadControls, GamepadOffLeavesKeyboardMovement) {
    Settings::SetInt("UseGP", 0);
    LoadLevel();
    EXPECT_FALSE(pad->useGamepad);
    ConnectPad();
    PadAxis(controller::kAxisRightX, 1);
    PadButton(controller::kButtonA, true);
    Input::Push(InputEvent::KeyDown(KeyCode::W));
    Frame();
    float yaw = motion->cameraVector.x;
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_EQ(motion->cameraVector.x, yaw);
    EXPECT_FALSE(VantarGamepad::gamepadAction.get());
    EXPECT_NEAR(motion->movementVector.y, 1, 0.01f);
}

}  // namespace
