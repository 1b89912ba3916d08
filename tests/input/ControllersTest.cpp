/*
 * Checks how controller events turn into joystick names, button keys and axis values in an
 * InputState. Each test hands one batch of events to Frame, which queues them and starts a frame,
 * and then reads the result. The first number in an event is the device's own id, while the reads
 * use a joystick number counted from 1, which follows the slot that the controller was given.
 */
#include <gtest/gtest.h>

#include "engine/input/ControllerLayout.h"
#include "engine/input/InputState.h"

using eng::InputEvent;
using eng::KeyCode;

namespace {

constexpr float kFrame = 0.025f;

class ControllersTest : public testing::Test {
protected:
    // Pushing alone changes no reading; BeginFrame applies the batch, so expectations after a call
    // see the frame that this call began.
    void Frame(std::vector<InputEvent> events) {
        for (InputEvent& event : events) input.Push(std::move(event));
        input.BeginFrame(kFrame);
    }
    eng::InputState input;
};

}  // namespace

TEST_F(ControllersTest, SlotsSurviveUnpluggingOthersAndAreReused) {
    Frame({InputEvent::ControllerAdded(30, "Pad A"), InputEvent::ControllerAdded(31, "Pad B")});
    EXPECT_EQ(input.JoystickNames(), (std::vector<std::string>{"Pad A", "Pad B"}));
    // The emptied slot stays in the list as an empty name, so Pad B does not move up to number 1.
    Frame({InputEvent::ControllerRemoved(30)});
    EXPECT_EQ(input.JoystickNames(), (std::vector<std::string>{"", "Pad B"}));
    Frame({InputEvent::ControllerButton(31, 0, true)});
    EXPECT_TRUE(input.GetKey(eng::JoystickButtonKey(2, 0)));  // B keeps number 2
    // A new controller takes the free slot at index 0 instead of being appended behind Pad B.
    Frame({InputEvent::ControllerAdded(32, "Pad C")});
    EXPECT_EQ(input.JoystickNames(), (std::vector<std::string>{"Pad C", "Pad B"}));
    Frame({InputEvent::ControllerRemoved(31)});
    EXPECT_EQ(input.JoystickNames(), (std::vector<std::string>{"Pad C", ""}));
}

TEST_F(ControllersTest, AnyJoystickButtonIsHeldWhileAnyControllerHoldsIt) {
    Frame({InputEvent::ControllerAdded(1, "a"), InputEvent::ControllerAdded(2, "b"),
           InputEvent::ControllerButton(1, 5, true)});
    EXPECT_TRUE(input.GetKeyDown(KeyCode::JoystickButton5));
    EXPECT_TRUE(input.GetKeyDown("joystick 1 button 5"));
    Frame({InputEvent::ControllerButton(2, 5, true)});
    EXPECT_FALSE(input.GetKeyDown(KeyCode::JoystickButton5));  // already held
    EXPECT_TRUE(input.GetKeyDown("joystick 2 button 5"));
    // Controller 2 still holds button 5, so the shared key stays held although joystick 1 reports
    // its own release.
    Frame({InputEvent::ControllerButton(1, 5, false)});
    EXPECT_TRUE(input.GetKey(KeyCode::JoystickButton5));
    EXPECT_TRUE(input.GetKeyUp("joystick 1 button 5"));
    // Unplugging releases what it held.
    Frame({InputEvent::ControllerRemoved(2)});
    EXPECT_TRUE(input.GetKeyUp(KeyCode::JoystickButton5));
    EXPECT_TRUE(input.GetKeyUp("joystick 2 button 5"));
}

TEST_F(ControllersTest, AxesReadPerJoystickOrStrongestAndTheDpadIsAnAxisToo) {
    namespace c = eng::controller;
    Frame({InputEvent::ControllerAdded(1, "a"), InputEvent::ControllerAdded(2, "b"),
           InputEvent::ControllerAxis(1, c::kAxisLeftX, 0.4f), InputEvent::ControllerAxis(2, c::kAxisLeftX, -0.7f),
           InputEvent::ControllerButton(1, c::kButtonDpadUp, true),
           InputEvent::ControllerButton(1, c::kButtonDpadLeft, true)});
    EXPECT_FLOAT_EQ(input.JoystickAxis(1, c::kAxisLeftX), 0.4f);
    // Joystick 0 stands for all controllers: the value farthest from zero wins and keeps its sign,
    // so -0.7 beats 0.4.
    EXPECT_FLOAT_EQ(input.JoystickAxis(0, c::kAxisLeftX), -0.7f);
    // The d-pad buttons also drive two axes, where up reads as 1 and left as -1.
    EXPECT_FLOAT_EQ(input.JoystickAxis(1, c::kAxisDpadY), 1);
    EXPECT_FLOAT_EQ(input.JoystickAxis(1, c::kAxisDpadX), -1);
    EXPECT_TRUE(input.GetKey(eng::JoystickButtonKey(c::kButtonDpadUp)));

    // With controller 2 gone, 0.4 is the strongest value left, and the axis of the empty joystick
    // 2 reads 0.
    Frame({InputEvent::ControllerRemoved(2), InputEvent::ControllerButton(1, c::kButtonDpadUp, false)});
    EXPECT_FLOAT_EQ(input.JoystickAxis(0, c::kAxisLeftX), 0.4f);
    EXPECT_FLOAT_EQ(input.JoystickAxis(2, c::kAxisLeftX), 0);
    EXPECT_FLOAT_EQ(input.JoystickAxis(1, c::kAxisDpadY), 0);
    // Events of a controller never added, or out of range, change nothing.
    Frame({InputEvent::ControllerButton(99, 0, true), InputEvent::ControllerAxis(1, 40, 1),
           InputEvent::ControllerButton(1, 25, true)});
    EXPECT_FALSE(input.GetKey(KeyCode::JoystickButton0));
}
