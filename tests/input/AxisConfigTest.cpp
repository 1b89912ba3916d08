/*
 * Checks ReadAxisConfig, which turns YAML text into axis sources and logs faults as file, line and
 * reason. The shipped settings file is read from disk and its sources are run through an
 * InputState, while the other tests parse short inline texts. A LogCapture made before the parse
 * collects the errors to compare. A faulty source costs only itself, but a text that is broken as
 * YAML or lacks the axes list yields no sources at all.
 */
#include "engine/input/AxisConfig.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/input/ControllerLayout.h"
#include "engine/input/InputState.h"
#include "tests/input/LogCapture.h"

using eng::AxisSourceKind;
using eng::InputEvent;
using eng::KeyCode;

namespace {

// The path is relative, so the tests need the directory that holds resources as working directory.
// A file that can't be opened gives an empty string, which the caller has to check.
std::string ReadFile(const char* path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace

TEST(AxisConfig, TheShippedAxesLoadCleanAndDriveTheGame) {
    LogCapture log;
    std::string text = ReadFile("resources/Settings/InputAxes.yaml");
    ASSERT_FALSE(text.empty());
    auto sources = eng::ReadAxisConfig(text, "Settings/InputAxes.yaml");
    // The streamed message is evaluated only when the check fails, so front() isn't called on an
    // empty list.
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();

    eng::InputState input;
    input.ConfigureAxes(sources);
    input.Push(InputEvent::ControllerAdded(3, "pad"));
    input.Push(InputEvent::KeyDown(KeyCode::Left));
    input.Push(InputEvent::ControllerAxis(3, eng::controller::kAxisLeftY, 1));
    input.Push(InputEvent::ControllerAxis(3, eng::controller::kAxisRightY, 1));
    input.Push(InputEvent::MouseMove({0, 0}, {10, 0}));
    // At 0.025 s a frame-scaled source has factor 1, so the values below are the plain scaled
    // ones.
    input.BeginFrame(0.025f);
    // The values are dropped on purpose: reading a name that no source defines logs an error, so
    // the empty log afterwards proves that the file covers each of these names.
    for (const char* name : {"Horizontal", "Vertical", "Mouse X", "Mouse Y", "Mouse ScrollWheel", "Look Horizontal",
                             "Look Vertical", "Left Trigger", "Right Trigger"}) {
        input.GetAxis(name);
    }
    EXPECT_TRUE(log.errors.empty());
    // Raw, because a smoothed key axis would still be on its way to -1 after a single frame.
    EXPECT_FLOAT_EQ(input.GetAxisRaw("Horizontal"), -1);
    EXPECT_FLOAT_EQ(input.GetAxis("Vertical"), 1);
    EXPECT_FLOAT_EQ(input.GetAxis("Look Vertical"), -1);  // up looks up
    // The mouse moved 10, so the shipped file has to scale it by 0.1.
    EXPECT_FLOAT_EQ(input.GetAxis("Mouse X"), 1);
}

TEST(AxisConfig, EveryFieldIsRead) {
    // The text also varies the notation: a hash inside quotes belongs to the name while one
    // outside starts a comment, a dash may stand alone on its line, either kind of quote works,
    // and yes counts as true.
    auto sources = eng::ReadAxisConfig(R"(# a comment
axes:
  - name: "Look #1"   # quoted, with a hash inside
    kind: joystick axis
    axis: 5
    joystick: 2
    deadZone: 0.25
    scale: -1.5
    invert: yes
    frameScaled: true
  -
    name: Turn
    kind: key pair
    positive: right
    negative: left
    altPositive: joystick button 13
    altNegative: 'joystick button 12'
    pulse: false
    smooth: true
    gravity: 9
    sensitivity: 7
)",
                                       "test.yaml");
    ASSERT_EQ(sources.size(), 2u);
    const eng::AxisSource& look = sources[0];
    EXPECT_EQ(look.name, "Look #1");
    EXPECT_EQ(look.kind, AxisSourceKind::JoystickAxis);
    EXPECT_EQ(look.axis, 5);
    EXPECT_EQ(look.joystick, 2);
    EXPECT_FLOAT_EQ(look.deadZone, 0.25f);
    EXPECT_FLOAT_EQ(look.scale, -1.5f);
    EXPECT_TRUE(look.invert);
    EXPECT_TRUE(look.frameScaled);
    const eng::AxisSource& turn = sources[1];
    EXPECT_EQ(turn.kind, AxisSourceKind::KeyPair);
    EXPECT_EQ(turn.positive, KeyCode::Right);
    EXPECT_EQ(turn.negative, KeyCode::Left);
    EXPECT_EQ(turn.altPositive, KeyCode::JoystickButton13);
    EXPECT_EQ(turn.altNegative, KeyCode::JoystickButton12);
    EXPECT_TRUE(turn.smooth);
    EXPECT_FLOAT_EQ(turn.gravity, 9);
    EXPECT_FLOAT_EQ(turn.sensitivity, 7);
}

TEST(AxisConfig, AFaultySourceIsLoggedWithItsPlaceAndLeftOut) {
    struct Case {
        const char* entry;
        const char* expectedError;
    } cases[] = {
        {"  - name: X\n    kind: stick\n", "test.yaml:3: 'kind' must be a kind, not 'stick'"},
        {"  - name: X\n    positive: spacebar\n", "test.yaml:3: 'positive' must be a key name, not 'spacebar'"},
        {"  - name: X\n    axis: two\n", "test.yaml:3: 'axis' must be a whole number, not 'two'"},
        {"  - name: X\n    scale: 1.5x\n", "test.yaml:3: 'scale' must be a number, not '1.5x'"},
        {"  - name: X\n    smooth: maybe\n", "test.yaml:3: 'smooth' must be true or false, not 'maybe'"},
        {"  - name: X\n    speed: 3\n", "test.yaml:3: an axis source has no field 'speed'"},
        {"  - kind: wheel\n", "test.yaml:2: an axis source without a name"},
        {"  - name: X\n    kind: joystick axis\n    axis: 12\n", "test.yaml:2: axis 12 of 'X' is not between 0 and 11"},
        {"  - name: X\n    kind: joystick axis\n    joystick: 9\n",
         "test.yaml:2: joystick 9 of 'X' is not between 0 (any) and 8"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        // A good source follows the faulty one to show that reading goes on after the error.
        std::string text = std::string("axes:\n") + c.entry + "  - name: Fine\n    kind: wheel\n";
        auto sources = eng::ReadAxisConfig(text, "test.yaml");
        ASSERT_FALSE(log.errors.empty()) << c.entry;
        EXPECT_EQ(log.errors[0], c.expectedError);
        ASSERT_FALSE(sources.empty());
        EXPECT_EQ(sources.back().name, "Fine") << c.entry;  // the rest still loads
    }
}

TEST(AxisConfig, AFileWithoutTheAxesListOrWithBrokenYamlLoadsNothing) {
    // One capture serves all the calls, so the second error is found at index 1.
    LogCapture log;
    EXPECT_TRUE(eng::ReadAxisConfig("- name: X\n", "test.yaml").empty());
    EXPECT_EQ(log.errors, (std::vector<std::string>{"test.yaml:1: expected a list under 'axes'"}));
    EXPECT_TRUE(eng::ReadAxisConfig("axes:\n  - name: X\n    just words\n", "broken.yaml").empty());
    ASSERT_EQ(log.errors.size(), 2u);
    // Only the file and line are compared, which leaves the wording of the syntax error free.
    EXPECT_EQ(log.errors[1].rfind("broken.yaml:3:", 0), 0u) << log.errors[1];
    EXPECT_TRUE(eng::ReadAxisConfig("", "empty.yaml").empty());
}
