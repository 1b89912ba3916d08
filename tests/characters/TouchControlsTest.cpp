// The touch side of the player's input on the shipped layout: the floating
// stick, look by drag, the pause and the roles of fingers that go away.
#include "engine/scene/Reflection.h"
#include "engine/ui/UiScreen.h"
#include "tests/characters/ControlsFixture.h"

#include <cmath>

using namespace eng;
using game::VantarGamepad;

namespace controls_test {
COMPONENT(ControlsTestReflections, Component) { MESSAGE(TurnSSR); }
}  // namespace controls_test

namespace {

using TouchControls = controls_test::ControlsTest;

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.XMax() <= outer.XMax() && inner.YMax() <= outer.YMax();
}

TEST_F(TouchControls, ShippedLayoutHoldsFromFourByThreeToUltraWide) {
    for (Vec2 screen : {Vec2{1024, 768}, Vec2{1280, 800}, Vec2{1920, 1080}, Vec2{2560, 1080}}) {
        world().Reset();
        Screen::SetHeadlessSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        UiScreen::SetSize(screen);
        LoadLevel();
        for (float offset : {0.0f, -0.03f, 0.03f}) {
            pad->SetAimButtonOffsetX(offset);
            pad->SetAimButtonOffsetY(offset);
            pad->LoadButtonRects();
            SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y << " offset " << offset);
            for (const Rect& button : {pad->aimButtonRect, pad->grenadeButtonRect}) {
                EXPECT_TRUE(Inside(button, pad->aimAreaRect));
                EXPECT_FALSE(button.Overlaps(pad->walkAreaRect));
                // Big enough for a thumb: at least a seventh of the screen height.
                EXPECT_GE(std::min(button.width, button.height), screen.y / 7);
            }
            for (const Rect& button : {pad->menuButtonRect, pad->weaponButtonRect, pad->healthButtonRect}) {
                EXPECT_FALSE(button.Overlaps(pad->aimAreaRect));
                EXPECT_FALSE(button.Overlaps(pad->walkAreaRect));
                EXPECT_TRUE(Inside(button, {0, 0, screen.x, screen.y}));
            }
            for (const Rect& button : {pad->aimButtonRect, pad->grenadeButtonRect, pad->menuButtonRect,
                                       pad->weaponButtonRect, pad->healthButtonRect})
                EXPECT_FALSE(pad->actionButtonAreaRect.Overlaps(button));
            EXPECT_FALSE(pad->walkAreaRect.Overlaps(pad->aimAreaRect));
        }
    }
}

TEST_F(TouchControls, StickFollowsItsOwnFingerOnly) {
    LoadLevel();
    // A headless screen reports no density: 300 dots per inch, 59.06 pixels to full speed.
    EXPECT_NEAR(pad->fullSpeedInPixels, 59.055f, 0.01f);
    Down(1, {200, 200});
    Move(1, {200, 259});
    EXPECT_NEAR(VantarGamepad::joystickData.get().y, 0.999f, 0.001f);
    EXPECT_NEAR(motion->movementVector.y, 0.999f, 0.001f);

    // A second finger in the stick area neither moves the start point nor steers.
    Down(2, {300, 300});
    Move(2, {400, 300});
    Move(1, {200, 320});
    EXPECT_NEAR(VantarGamepad::joystickData.get().x, 0, 1e-5);
    EXPECT_NEAR(VantarGamepad::joystickData.get().y, 2.032f, 0.001f);

    Up(1, {200, 320});
    EXPECT_FALSE(VantarGamepad::inMovement.get());
    EXPECT_EQ(motion->movementVector, Vec3{0});

    state->damage->dead = true;
    Down(3, {200, 200});
    Move(3, {260, 260});
    EXPECT_EQ(VantarGamepad::joystickData.get(), Vec2{0}) << "a dead member does not walk";
}

TEST_F(TouchControls, LookDragTurnsTheCameraTowardsTheFinger) {
    LoadLevel();
    Vec2 start = Centre(pad->aimAreaRect);
    Down(1, start);
    ASSERT_TRUE(VantarGamepad::inTouchpad.get());
    float yaw = motion->cameraVector.x;
    float pitch = motion->cameraVector.y;
    Move(1, start + Vec2{36, -18});
    // 1280 / 360 pixels a degree at sensitivity 1, so 36 pixels at 2 is 20.25 degrees,
    // followed at 30 a second: three quarters of the way in a 25 ms frame.
    EXPECT_NEAR(motion->cameraVector.x - yaw, 20.25f * 0.75f, 0.05f);
    EXPECT_NEAR(motion->cameraVector.y - pitch, 10.125f * 0.75f, 0.05f) << "dragging down looks down";
    Up(1, start);
    EXPECT_FALSE(VantarGamepad::inTouchpad.get());
}

// A finger that is gone gives up its role, however it went.
TEST_F(TouchControls, RolesEndWithTheirFingers) {
    enum class Gone { Cancelled, LiftedDuringPause };
    for (Gone gone : {Gone::Cancelled, Gone::LiftedDuringPause}) {
        world().Reset();
        LoadLevel();
        Vec2 stick{200, 200};
        Vec2 look = Centre(pad->aimAreaRect);
        Down(1, stick);
        Down(2, look);
        Move(1, stick + Vec2{0, 50});
        ASSERT_TRUE(VantarGamepad::inMovement.get() && VantarGamepad::inTouchpad.get());
        if (gone == Gone::LiftedDuringPause) gui->pauseStatus = true;
        auto phase = gone == Gone::Cancelled ? InputEventType::TouchCancelled : InputEventType::TouchEnded;
        Touch(phase, 1, stick + Vec2{0, 50});
        Touch(phase, 2, look);
        Frame();
        Frame();
        gui->pauseStatus = false;
        Frame();
        EXPECT_FALSE(VantarGamepad::inMovement.get());
        EXPECT_FALSE(VantarGamepad::inTouchpad.get());
        EXPECT_EQ(VantarGamepad::joystickData.get(), Vec2{0});
        EXPECT_EQ(motion->movementVector, Vec3{0});
    }
}

TEST_F(TouchControls, PausedFramesStopTheMember) {
    LoadLevel();
    Down(1, {200, 200});
    Move(1, {200, 260});
    ASSERT_GT(motion->movementVector.y, 0.9f);
    gui->pauseStatus = true;
    Frame();
    EXPECT_EQ(motion->movementVector, Vec3{0});
    // The stick is still held: play goes on with it once the pause ends.
    gui->pauseStatus = false;
    Frame();
    EXPECT_GT(motion->movementVector.y, 0.9f);
}

TEST_F(TouchControls, MenuButtonTapOpensThePauseMenu) {
    LoadLevel();
    Vec2 menu = Centre(pad->menuButtonRect);
    Down(1, menu);
    EXPECT_FALSE(gui->pauseStatus);
    Up(1, menu);
    EXPECT_TRUE(gui->pauseStatus);
}

TEST_F(TouchControls, AButtonFingerThatSlidOffArmsNoSwipeForALaterDrag) {
    LoadLevel();
    const int weaponBefore = weapons->currentWeapon;
    for (Rect button : {pad->weaponButtonRect, pad->menuButtonRect}) {
        SCOPED_TRACE(button.x);
        // Slide off slower than a swipe, a few pixels a frame, and lift outside.
        Vec2 at = Centre(button);
        Down(1, at);
        while (button.Contains(at)) {
            at.y += 4;
            Move(1, at);
        }
        Up(1, at);
        EXPECT_FALSE(pad->changingWeapon);
        EXPECT_FALSE(pad->changingChar);
        // A fast look drag with another finger then only looks.
        Vec2 look = Centre(pad->aimAreaRect);
        Down(2, look);
        Move(2, look + Vec2{200, 0});
        Up(2, look + Vec2{200, 0});
        EXPECT_EQ(weapons->currentWeapon, weaponBefore);
        EXPECT_FALSE(gui->pauseStatus);
    }
}

// A shot's kick lifts the view and brings it back whatever the fingers do:
// one on the stick, or one resting in the look area, leaves the view alone.
TEST_F(TouchControls, AKickMovesTheViewAsWithoutFingers) {
    enum class Finger { None, OnTheStick, RestingOnTheLookArea };
    float without = 0;
    for (Finger finger : {Finger::None, Finger::OnTheStick, Finger::RestingOnTheLookArea}) {
        SCOPED_TRACE(static_cast<int>(finger));
        world().Reset();
        LoadLevel();
        if (finger == Finger::OnTheStick) Down(1, {200, 200});
        if (finger == Finger::RestingOnTheLookArea)
            Down(1, {pad->aimAreaRect.x + pad->aimAreaRect.width * 0.25f,
                     pad->aimAreaRect.y + pad->aimAreaRect.height * 0.75f});
        const float pitch = motion->cameraVector.y;
        motion->ShakeCamera(6, 0.3f, 0.5f, 0.2f);
        float highest = 0;
        for (int i = 0; i < 5; ++i) {
            Frame();
            highest = std::min(highest, motion->cameraVector.y - pitch);
        }
        EXPECT_LT(highest, -0.5f) << "the kick lifts the view";
        for (int i = 0; i < 20; ++i) Frame();
        const float kept = motion->cameraVector.y - pitch;
        if (finger == Finger::None) without = kept;
        EXPECT_NEAR(kept, without, 0.01f) << "half of the kick comes back";
    }
}

// A grenade drawn with the held grenade key is thrown when both the key and a
// look finger are let go, whichever goes last, and only once.
TEST_F(TouchControls, AGrenadeHeldByItsKeyIsThrownOnceWhenKeyAndLookFingerAreUp) {
    for (bool fingerFirst : {true, false}) {
        SCOPED_TRACE(fingerFirst ? "the finger lifts first" : "the key lets go first");
        world().Reset();
        LoadLevel();
        weapons->grenades = 2;
        // Under the player's control, as the level's team set-up leaves it: the
        // throw goes along the camera's view.
        weapons->state = state;
        state->controlledByPlayer = true;
        // Upper left of the look area, clear of the aim and grenade buttons.
        const Vec2 look{pad->aimAreaRect.x + pad->aimAreaRect.width * 0.25f,
                        pad->aimAreaRect.y + pad->aimAreaRect.height * 0.75f};
        Input::Push(InputEvent::KeyDown(KeyCode::G));
        Frame();
        ASSERT_TRUE(pad->inActionAiming);
        Down(1, look);
        Move(1, look + Vec2{30, 0});
        if (fingerFirst) {
            Up(1, look + Vec2{30, 0});
            EXPECT_TRUE(pad->inActionAiming) << "the key still holds the grenade";
            EXPECT_EQ(weapons->grenades, 2);
            Input::Push(InputEvent::KeyUp(KeyCode::G));
            Frame();
        } else {
            Input::Push(InputEvent::KeyUp(KeyCode::G));
            Frame();
            EXPECT_TRUE(pad->inActionAiming) << "the look finger still aims the throw";
            Up(1, look + Vec2{30, 0});
        }
        EXPECT_FALSE(pad->inActionAiming);
        EXPECT_EQ(weapons->grenades, 1) << "thrown";
        for (int i = 0; i < 10; ++i) Frame();
        EXPECT_EQ(weapons->grenades, 1) << "and only once";
    }
}

TEST_F(TouchControls, ControlsFollowAWindowThatChangesSize) {
    Screen::SetHeadlessSize(1280, 800);
    UiScreen::SetSize({1280, 800});
    LoadLevel();
    Rect wideStick = pad->walkAreaRect;
    Screen::SetHeadlessSize(1920, 1080);
    UiScreen::SetSize({1920, 1080});
    Frame();
    Rect followed = pad->walkAreaRect;
    EXPECT_NE(followed.width, wideStick.width);
    pad->LoadButtonRects();
    EXPECT_EQ(followed.width, pad->walkAreaRect.width) << "laid out as a fresh look at the screen would";
    EXPECT_EQ(followed.height, pad->walkAreaRect.height);
    EXPECT_EQ(pad->weaponChangeSensivity, 19) << "a swipe is a hundredth of the new width";
    EXPECT_FLOAT_EQ(pad->oneDegreeInPixels, 1920.0f / 360);
    Screen::SetHeadlessSize(1280, 720);
}

}  // namespace
