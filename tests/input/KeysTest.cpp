/*
 * Checks the held, down and up readings of keys, along with focus loss, mouse motion and the
 * moment at which events take effect. Push only queues an event; BeginFrame applies the queue, and
 * the readings then stay the same until the next BeginFrame. Keyboard keys, mouse buttons and
 * controller buttons are all read through GetKey, GetKeyDown and GetKeyUp, by code or by name.
 */
#include <gtest/gtest.h>

#include "engine/input/InputState.h"
#include "tests/input/LogCapture.h"

using eng::InputEvent;
using eng::KeyCode;

namespace {

constexpr float kFrame = 1.0f / 40;

// One frame's three answers for a key, bundled so that a table row is compared in a single
// expectation. The defaulted operator== is what EXPECT_EQ uses.
struct Reading {
    bool held, down, up;
    bool operator==(const Reading&) const = default;
};

Reading Read(const eng::InputState& input, KeyCode code) {
    return {input.GetKey(code), input.GetKeyDown(code), input.GetKeyUp(code)};
}

}  // namespace

// Each case lists the events pushed before each frame and what the frame reads.
TEST(Keys, HeldDownAndUpFollowTheEventsFrameByFrame) {
    // When a press and its release arrive in the same frame, the press shows first and the release
    // one frame later. A second tap in that later frame therefore reads held, down and up at once:
    // the up belongs to the first tap, and the second tap's own up follows a frame after.
    const InputEvent down = InputEvent::KeyDown(KeyCode::Space), up = InputEvent::KeyUp(KeyCode::Space);
    // The two lists run in parallel: expected[n] is read after the events of frames[n] were
    // applied, so both need the same length. An empty inner list is a frame without events.
    struct Case {
        const char* what;
        std::vector<std::vector<InputEvent>> frames;
        std::vector<Reading> expected;
    } cases[] = {
        {"press, hold, release",
         {{down}, {}, {up}, {}},
         {{true, true, false}, {true, false, false}, {false, false, true}, {false, false, false}}},
        {"a tap within one frame",
         {{down, up}, {}, {}},
         {{true, true, false}, {false, false, true}, {false, false, false}}},
        {"repeats while held are no new presses",
         {{down}, {down, down}, {up}},
         {{true, true, false}, {true, false, false}, {false, false, true}}},
        {"tap, then pressed again in the same frame stays held",
         {{down, up, down}, {}, {up}},
         {{true, true, false}, {true, false, false}, {false, false, true}}},
        {"a tap in the frame after a tap",
         {{down, up}, {down, up}, {}, {}},
         {{true, true, false}, {true, true, true}, {false, false, true}, {false, false, false}}},
        {"a release without a press", {{up}, {}}, {{false, false, false}, {false, false, false}}},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh state, so a key left held by one case cannot change the next.
        eng::InputState input;
        for (std::size_t frame = 0; frame < c.frames.size(); ++frame) {
            for (const InputEvent& event : c.frames[frame]) input.Push(event);
            input.BeginFrame(kFrame);
            EXPECT_EQ(Read(input, KeyCode::Space), c.expected[frame]) << c.what << ", frame " << frame;
        }
    }
}

TEST(Keys, ReadingDoesNotConsumeAndNamesReadTheSameKeys) {
    eng::InputState input;
    input.Push(InputEvent::KeyDown(KeyCode::LeftShift));
    input.Push(InputEvent::MouseButton(1, true));
    input.BeginFrame(kFrame);
    // A read that cleared its flag would pass the first round and fail the second.
    for (int reading = 0; reading < 3; ++reading) {
        EXPECT_TRUE(input.GetKeyDown(KeyCode::LeftShift));
        EXPECT_TRUE(input.GetKeyDown("left shift"));
        EXPECT_TRUE(input.GetKey("mouse 1"));
    }
    EXPECT_FALSE(input.GetKey("mouse 0"));
    EXPECT_FALSE(input.GetKey("none"));
}

TEST(Keys, AnUnknownKeyNameLogsOnceAndReadsUp) {
    // The listener has to be in place before the first read, because the error is logged only once
    // for the name; the second read adds nothing.
    LogCapture log;
    eng::InputState input;
    input.BeginFrame(kFrame);
    EXPECT_FALSE(input.GetKey("spacebar"));
    EXPECT_FALSE(input.GetKeyDown("spacebar"));
    // ASSERT leaves the test on failure, since errors[0] below does not exist in an empty list.
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("spacebar"), std::string::npos);
}

TEST(Keys, LosingFocusReleasesEverythingHeldInTheNextFrame) {
    eng::InputState input;
    input.Push(InputEvent::ControllerAdded(7, "pad"));
    input.Push(InputEvent::KeyDown(KeyCode::W));
    input.Push(InputEvent::MouseButton(0, true));
    input.Push(InputEvent::ControllerButton(7, 2, true));
    input.BeginFrame(kFrame);
    ASSERT_TRUE(input.GetKey(KeyCode::W));

    input.Push(InputEvent::Focus(false));
    input.BeginFrame(kFrame);
    EXPECT_FALSE(input.HasFocus());
    // The controller with id 7 is joystick 1, so its button 2 must be released under the shared
    // key as well as under the joystick's own key.
    for (KeyCode code : {KeyCode::W, KeyCode::Mouse0, KeyCode::JoystickButton2, eng::JoystickButtonKey(1, 2)}) {
        EXPECT_EQ(Read(input, code), (Reading{false, false, true})) << eng::KeyName(code);
    }

    // The releases the window system sends late change nothing; focus returns.
    input.Push(InputEvent::KeyUp(KeyCode::W));
    input.Push(InputEvent::ControllerButton(7, 2, false));
    input.Push(InputEvent::Focus(true));
    input.BeginFrame(kFrame);
    EXPECT_TRUE(input.HasFocus());
    // The release was already reported when focus was lost; an up here would report it twice.
    EXPECT_EQ(Read(input, KeyCode::W), (Reading{false, false, false}));
    EXPECT_EQ(Read(input, KeyCode::JoystickButton2), (Reading{false, false, false}));
}

TEST(Keys, MouseMotionAddsUpPerFrameAndNeverMakesTouches) {
    eng::InputState input;
    input.Push(InputEvent::MouseMove({10, 20}, {3, -2}));
    input.Push(InputEvent::MouseMove({40, 25}, {250, 7}));
    input.Push(InputEvent::Wheel({0, 2}));
    input.Push(InputEvent::MouseButton(0, true));
    input.BeginFrame(kFrame);
    EXPECT_EQ(input.MousePosition(), glm::vec2(40, 25));
    // The deltas are summed, 3 + 250 = 253 and -2 + 7 = 5, and not derived from the positions,
    // which differ by only (30, 5).
    EXPECT_EQ(input.MouseDelta(), glm::vec2(253, 5));  // unclamped
    EXPECT_EQ(input.MouseWheel(), glm::vec2(0, 2));
    EXPECT_EQ(input.TouchCount(), 0);

    // A frame without events clears the delta and the wheel but keeps the last position.
    input.BeginFrame(kFrame);
    EXPECT_EQ(input.MousePosition(), glm::vec2(40, 25));
    EXPECT_EQ(input.MouseDelta(), glm::vec2(0));
    EXPECT_EQ(input.MouseWheel(), glm::vec2(0));
}

TEST(Keys, EventsPushedAfterAFrameBeganWaitForTheNext) {
    eng::InputState input;
    input.BeginFrame(kFrame);
    input.Push(InputEvent::KeyDown(KeyCode::E));
    EXPECT_FALSE(input.GetKey(KeyCode::E));
    input.BeginFrame(kFrame);
    EXPECT_TRUE(input.GetKeyDown(KeyCode::E));
}
