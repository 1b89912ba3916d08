/*
 * Feeds raw input events into an InputState frame by frame and checks what named axes and buttons
 * read back. Each test configures its own axis sources, pushes events through Frame and then
 * queries by name. The InputState keeps held keys and stick positions between frames, so the rows
 * of a case table build on one another and their order matters. Frame length is passed in by hand,
 * which makes the smoothing and frame scaling exact to calculate.
 */
#include <gtest/gtest.h>

#include "engine/input/InputState.h"
#include "tests/input/LogCapture.h"

using eng::AxisSource;
using eng::AxisSourceKind;
using eng::InputEvent;
using eng::KeyCode;

namespace {

// The frame length at which frame scaling has factor 1; the tests below use shorter and longer
// frames to show the difference.
constexpr float kFrame = 0.025f;  // 40 frames a second

// Fields not named in the initializer keep the defaults of AxisSource, so a test only sets what it
// is about.
AxisSource Keys(std::string name, KeyCode positive, KeyCode negative = KeyCode::None) {
    return {.name = std::move(name), .kind = AxisSourceKind::KeyPair, .positive = positive, .negative = negative};
}

AxisSource Stick(std::string name, int axis, float deadZone = 0) {
    return {.name = std::move(name), .kind = AxisSourceKind::JoystickAxis, .axis = axis, .deadZone = deadZone};
}

class AxesTest : public testing::Test {
protected:
    // The controller events below carry id 1, so the pad is announced under that id before any of
    // them arrives.
    void SetUp() override { input.Push(InputEvent::ControllerAdded(1, "pad")); }
    // Events go in before BeginFrame, which makes them part of the frame being started. Without
    // events the call just lets time pass with everything still held.
    void Frame(std::vector<InputEvent> events = {}, float seconds = kFrame) {
        for (InputEvent& event : events) input.Push(std::move(event));
        input.BeginFrame(seconds);
    }
    eng::InputState input;
};

}  // namespace

TEST_F(AxesTest, SourcesOfOneNameMergeByLargestMagnitude) {
    input.ConfigureAxes({Keys("Horizontal", KeyCode::D, KeyCode::A), Stick("Horizontal", 1)});
    struct Case {
        std::vector<InputEvent> events;
        float expected;
    } cases[] = {
        {{InputEvent::ControllerAxis(1, 1, -0.5f)}, -0.5f},
        {{InputEvent::KeyDown(KeyCode::D)}, 1},      // the key beats the stick
        {{InputEvent::KeyDown(KeyCode::A)}, -0.5f},  // both keys cancel out
        {{InputEvent::ControllerAxis(1, 1, -0.2f), InputEvent::KeyUp(KeyCode::D)}, -1},
    };
    // The rows share one state. In the third, D is still down from the second, so the keys sum to
    // 0 and the stick's -0.5 is the largest magnitude left. In the last, D is released while A
    // stays held, and -1 beats -0.2.
    for (Case& c : cases) {
        Frame(std::move(c.events));
        EXPECT_FLOAT_EQ(input.GetAxisRaw("Horizontal"), c.expected);
        EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), c.expected);  // no smoothing asked for
    }
}

TEST_F(AxesTest, DeadZoneScaleInvertAndFrameScaling) {
    // Same dead zone as Move, so the two differ only by scale, inversion and frame scaling. A
    // stick at 0.6 gives (0.6 - 0.2) / (1 - 0.2) = 0.5 for Move, and 0.5 * 2 * -1 = -1 for Look at
    // the normal frame length.
    AxisSource look = Stick("Look", 4, 0.2f);
    look.scale = 2;
    look.invert = true;
    look.frameScaled = true;
    input.ConfigureAxes({Stick("Move", 2, 0.2f), look, Stick("Trigger", 10)});
    struct Case {
        float stick, seconds, move, lookValue;
    } cases[] = {
        {0.15f, kFrame, 0, 0},     // inside the dead zone
        {0.6f, kFrame, 0.5f, -1},  // rescaled past the dead zone
        {1, kFrame, 1, -2},        // full deflection still reads 1
        {-1, kFrame / 2, -1, 1},   // 80 frames a second: half the step
        {1, 0.1f, 1, -8},
    };
    // Look also grows with the frame: 0.1 s is four times kFrame, so full deflection gives -2 * 4
    // = -8, while Move stays at 1.
    for (const Case& c : cases) {
        Frame({InputEvent::ControllerAxis(1, 2, c.stick), InputEvent::ControllerAxis(1, 4, c.stick)}, c.seconds);
        EXPECT_NEAR(input.GetAxis("Move"), c.move, 1e-6) << c.stick;
        EXPECT_NEAR(input.GetAxis("Look"), c.lookValue, 1e-6) << c.stick << " at " << c.seconds;
    }
    EXPECT_FLOAT_EQ(input.GetAxis("Trigger"), 0);  // a trigger rests at 0
}

TEST_F(AxesTest, MouseMotionAndWheelAreThisFramesAndNotFrameScaled) {
    AxisSource mouseX{.name = "Mouse X", .kind = AxisSourceKind::MouseX, .scale = 0.1f};
    AxisSource mouseY{.name = "Mouse Y", .kind = AxisSourceKind::MouseY, .scale = 0.1f};
    AxisSource wheel{.name = "Wheel", .kind = AxisSourceKind::Wheel};
    input.ConfigureAxes({mouseX, mouseY, wheel});
    // The long frame is deliberate: 300 * 0.1 reads 30, where frame scaling would have made it
    // four times as much. Mouse deltas already cover the whole frame.
    Frame({InputEvent::MouseMove({0, 0}, {300, -20}), InputEvent::Wheel({0, -1})}, 0.1f);
    EXPECT_FLOAT_EQ(input.GetAxis("Mouse X"), 30);
    EXPECT_FLOAT_EQ(input.GetAxis("Mouse Y"), -2);
    EXPECT_FLOAT_EQ(input.GetAxis("Wheel"), -1);
    // An empty frame has to clear the motion, or the view would go on turning after the mouse
    // stopped.
    Frame();
    EXPECT_FLOAT_EQ(input.GetAxis("Mouse X"), 0);
    EXPECT_FLOAT_EQ(input.GetAxis("Wheel"), 0);
}

TEST_F(AxesTest, SmoothingRunsOnRealTimeAndReversesFromZero) {
    AxisSource smooth = Keys("Walk", KeyCode::W, KeyCode::S);
    smooth.smooth = true;
    // Sensitivity is the rise per second towards the held key and gravity the fall per second
    // after release. So 0.1 s adds 0.4, the third row would reach 1.6 but stops at 1, and 0.1 s
    // without a key takes off 0.2.
    smooth.sensitivity = 4;
    smooth.gravity = 2;
    AxisSource button{.name = "Jump", .kind = AxisSourceKind::Button, .positive = KeyCode::Space, .smooth = true};
    input.ConfigureAxes({smooth, button});
    struct Case {
        std::vector<InputEvent> events;
        float seconds, walk;
    } cases[] = {
        {{InputEvent::KeyDown(KeyCode::W), InputEvent::KeyDown(KeyCode::Space)}, 0.1f, 0.4f},
        {{}, 0.1f, 0.8f},
        {{}, 0.2f, 1},                                      // reaches the raw value and stays
        {{InputEvent::KeyUp(KeyCode::W)}, 0.1f, 0.8f},      // falls back at gravity
        {{InputEvent::KeyDown(KeyCode::S)}, 0.05f, -0.2f},  // reversal starts from 0
    };
    // The last row starts at 0.8 with the opposite key: the value drops to 0 first and then moves
    // 0.05 * 4 = 0.2 the other way, instead of easing down to 0.6.
    for (Case& c : cases) {
        Frame(std::move(c.events), c.seconds);
        EXPECT_NEAR(input.GetAxis("Walk"), c.walk, 1e-5);
    }
    EXPECT_FLOAT_EQ(input.GetAxisRaw("Walk"), -1);
    EXPECT_FLOAT_EQ(input.GetAxis("Jump"), 1);  // buttons are never smoothed
}

TEST_F(AxesTest, APulseIsOneOnlyInTheFrameItsKeyWentDown) {
    AxisSource pulse = Keys("Switch", KeyCode::JoystickButton4, KeyCode::JoystickButton5);
    pulse.pulse = true;
    pulse.smooth = true;  // ignored for pulses
    input.ConfigureAxes({pulse});
    Frame({InputEvent::ControllerButton(1, 4, true)});
    EXPECT_FLOAT_EQ(input.GetAxis("Switch"), 1);
    // The button is still held here, yet the axis is back at 0, so one press makes one step.
    Frame();
    EXPECT_FLOAT_EQ(input.GetAxis("Switch"), 0);
    Frame({InputEvent::ControllerButton(1, 4, false), InputEvent::ControllerButton(1, 5, true)});
    EXPECT_FLOAT_EQ(input.GetAxis("Switch"), -1);
}

TEST_F(AxesTest, ButtonsOfAnAxisReadItsKeys) {
    AxisSource fire{
        .name = "Fire", .kind = AxisSourceKind::Button, .positive = KeyCode::Mouse0, .altPositive = KeyCode::LeftCtrl};
    // Both sources answer to Fire, but only the keys of the first count for the button queries.
    input.ConfigureAxes({fire, Stick("Fire", 9)});
    Frame({InputEvent::KeyDown(KeyCode::LeftCtrl)});
    EXPECT_TRUE(input.GetButton("Fire"));
    EXPECT_TRUE(input.GetButtonDown("Fire"));
    Frame({InputEvent::KeyUp(KeyCode::LeftCtrl), InputEvent::ControllerAxis(1, 9, 1)});
    EXPECT_FALSE(input.GetButton("Fire"));  // a stick is no button
    EXPECT_TRUE(input.GetButtonUp("Fire"));
}

TEST_F(AxesTest, AnUnknownAxisLogsOnceAndReadsZero) {
    LogCapture log;
    input.ConfigureAxes({Keys("Horizontal", KeyCode::D)});
    // D is held so that a match ignoring case would read 1 and fail the checks below.
    Frame({InputEvent::KeyDown(KeyCode::D)});
    EXPECT_EQ(input.GetAxis("horizontal"), 0);  // names match exactly
    EXPECT_EQ(input.GetAxisRaw("horizontal"), 0);
    EXPECT_FALSE(input.GetButton("horizontal"));
    // The three queries share one report, although they go through different methods.
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("'horizontal'"), std::string::npos);
}
