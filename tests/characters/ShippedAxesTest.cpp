// The shipped axis file carries the keyboard-and-mouse and gamepad side of
// the built-in controls: held controls read above 0.3 while held, one-shot
// controls only in the frame they go down.
#include "engine/core/Log.h"
#include "engine/input/AxisConfig.h"
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace eng;

namespace {

constexpr float kPressed = 0.3f;
// One fortieth of a second, chosen so that a full look stick adds up to exactly one unit per
// frame.
constexpr float kFrame = 0.025f;

class ShippedAxes : public ::testing::Test {
protected:
    void SetUp() override {
        // Registered before the file is read, so a complaint about the axis file is caught along
        // with those raised during the test. It captures this and must be removed before the
        // fixture goes away.
        listener_ = Log::AddListener([this](LogLevel level, std::string_view text) {
            if (level != LogLevel::Info) problems_.emplace_back(text);
        });
        std::ifstream file("resources/Settings/InputAxes.yaml");
        std::stringstream text;
        text << file.rdbuf();
        Input::Reset();
        Input::ConfigureAxes(ReadAxisConfig(text.str(), "resources/Settings/InputAxes.yaml"));
        // The pad events of the tests carry the same id, 1. The frame that follows takes in the
        // connection, so the tests start with the pad already present.
        Input::Push(InputEvent::ControllerAdded(1, "pad"));
        Input::BeginFrame(kFrame);
    }
    void TearDown() override {
        Input::Reset();
        Log::RemoveListener(listener_);
        // The message part of a gtest check runs only when the check fails, so front() is not
        // called on an empty list.
        EXPECT_TRUE(problems_.empty()) << problems_.front();
    }
    // Pushed events take effect at the next BeginFrame, so each test pushes first, then calls
    // this, then reads the axis.
    static void Frame() { Input::BeginFrame(kFrame); }

    std::vector<std::string> problems_;
    int listener_ = 0;
};

struct Control {
    const char* axis;
    InputEvent press;
    InputEvent release;
};

InputEvent PadButton(int button, bool down) { return InputEvent::ControllerButton(1, button, down); }
InputEvent PadAxis(int axis, float value) { return InputEvent::ControllerAxis(1, axis, value); }

TEST_F(ShippedAxes, HeldControlsReadWhileHeld) {
    // An axis is listed once for each device, because both bindings must work on their own. Every
    // row releases its control before the next one is pressed.
    const Control held[] = {
        {"Aim", InputEvent::MouseButton(1, true), InputEvent::MouseButton(1, false)},
        {"Aim", PadAxis(9, 1), PadAxis(9, 0)},
        {"Fire", InputEvent::MouseButton(0, true), InputEvent::MouseButton(0, false)},
        {"Fire", PadAxis(10, 1), PadAxis(10, 0)},
        {"Grenade", InputEvent::KeyDown(KeyCode::G), InputEvent::KeyUp(KeyCode::G)},
        {"Grenade", PadButton(5, true), PadButton(5, false)},
        {"Next Weapon", InputEvent::KeyDown(KeyCode::Q), InputEvent::KeyUp(KeyCode::Q)},
        {"Next Weapon", PadButton(13, true), PadButton(13, false)},
    };
    for (const Control& c : held) {
        Input::Push(c.press);
        Frame();
        EXPECT_GT(Input::GetAxis(c.axis), kPressed) << c.axis;
        // No event is pushed before this frame, so the reading must come from the remembered state
        // of the control, not from the press itself.
        Frame();
        EXPECT_GT(Input::GetAxis(c.axis), kPressed) << c.axis << " held";
        Input::Push(c.release);
        Frame();
        // After the release the value need only drop to the threshold, in either direction; it
        // does not have to be exactly zero.
        EXPECT_LE(std::abs(Input::GetAxis(c.axis)), kPressed) << c.axis << " released";
    }
    // The d-pad and the wheel switch weapons in either direction, and the d-pad no longer walks.
    Input::Push(PadButton(12, true));
    Frame();
    EXPECT_LT(Input::GetAxis("Next Weapon"), -kPressed);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0);
    Input::Push(PadButton(12, false));
    // The d-pad release and the wheel arrive in the same frame, so the negative reading that
    // follows has to come from the wheel.
    Input::Push(InputEvent::Wheel({0, -1}));
    Frame();
    EXPECT_LT(Input::GetAxis("Next Weapon"), -kPressed);
}

TEST_F(ShippedAxes, OneShotControlsPulseOnce) {
    const Control once[] = {
        {"Use", InputEvent::KeyDown(KeyCode::E), InputEvent::KeyUp(KeyCode::E)},
        {"Use", PadButton(0, true), PadButton(0, false)},
        {"Reload", InputEvent::KeyDown(KeyCode::R), InputEvent::KeyUp(KeyCode::R)},
        {"Reload", PadButton(2, true), PadButton(2, false)},
        {"Heal", InputEvent::KeyDown(KeyCode::H), InputEvent::KeyUp(KeyCode::H)},
        {"Heal", PadButton(3, true), PadButton(3, false)},
        {"Reset View", InputEvent::KeyDown(KeyCode::C), InputEvent::KeyUp(KeyCode::C)},
        {"Reset View", PadButton(9, true), PadButton(9, false)},
        {"Switch Member", InputEvent::KeyDown(KeyCode::Tab), InputEvent::KeyUp(KeyCode::Tab)},
        {"Switch Member", PadButton(4, true), PadButton(4, false)},
    };
    for (const Control& c : once) {
        Input::Push(c.press);
        Frame();
        EXPECT_GT(Input::GetAxis(c.axis), kPressed) << c.axis;
        // The control is still down here. Exactly 0 is required, not merely a value under the
        // threshold, or holding the button could repeat the action.
        Frame();
        EXPECT_EQ(Input::GetAxis(c.axis), 0) << c.axis << " is one frame only";
        // Without the release, the next row could find its axis already held by the other device
        // and see no new press.
        Input::Push(c.release);
        Frame();
    }
}

TEST_F(ShippedAxes, MouseAndRightStickShareTheLookAxes) {
    // Right and down are positive; 20 pixels of mouse make one unit.
    Input::Push(InputEvent::MouseMove({600, 380}, {20, -40}));
    Frame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Look Horizontal"), 1);
    // The vertical mouse motion changes sign on the way: -40 pixels / 20 = -2, read as 2.
    EXPECT_FLOAT_EQ(Input::GetAxis("Look Vertical"), 2);
    // Mouse motion belongs to the frame it arrived in, so a frame without an event reads 0 again.
    Frame();
    EXPECT_EQ(Input::GetAxis("Look Horizontal"), 0);
    // A full stick reads one unit at 40 frames a second; pushing it up looks up.
    Input::Push(PadAxis(4, 1));
    Input::Push(PadAxis(5, 1));
    // The stick is scaled by the frame time, unlike the mouse: 40 x 0.025 s = 1. That product is
    // subject to rounding, hence the tolerance.
    Frame();
    EXPECT_NEAR(Input::GetAxis("Look Horizontal"), 1, 1e-4);
    EXPECT_NEAR(Input::GetAxis("Look Vertical"), -1, 1e-4);
}

}  // namespace
