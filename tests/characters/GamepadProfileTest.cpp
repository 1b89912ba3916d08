// Gamepad profiles replace the gamepad part of the built-in controls; the
// button tests read a control from its key or from its axis.
#include "characters/controls/VantarGamepad.h"
#include "engine/input/Input.h"
#include "engine/settings/Settings.h"
#include "tests/support/WorldFixture.h"

using namespace eng;
using game::ControlMapping;
using game::VantarGamepad;

namespace {

// Every test starts from empty in-memory settings and freshly reset input, so neither a stored
// profile name nor a held button can reach it from another test. Tests then call Pad() for a
// gamepad with known built-in mappings and check which of them a profile replaces and which it
// leaves.
class GamepadProfile : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Settings::OpenInMemory();
        Input::Reset();
    }
    void TearDown() override {
        Input::Reset();
        WorldTest::TearDown();
    }

    /// A gamepad whose built-in controls use key codes only: heal on button 3,
    /// use on button 0, and the look on two named axes. Its creation step runs
    /// once these are set, as when a scene loads.
    VantarGamepad& Pad() {
        Object* global = world().CreateObject("_global");
        // The object stays inactive while the mappings are written, because activation runs the
        // creation step that applies a stored profile. On an active object these assignments would
        // come afterwards and overwrite the profile: with "Pads" stored, heal would end on button
        // 3 instead of button 1.
        global->SetActive(false);
        auto* pad = global->AddComponent<VantarGamepad>();
        pad->controlKeys.healKey.joystickKey = KeyCode::JoystickButton3;
        pad->controlKeys.useButton.joystickKey = KeyCode::JoystickButton0;
        pad->controlKeys.switchPlayerButton.joystickKey = KeyCode::Tab;
        pad->controlKeys.aimHorizontal = "Look Horizontal";
        pad->controlKeys.aimVertical = "Look Vertical";
        global->SetActive(true);
        return *pad;
    }

    // Twelve cells separated by colons, read by position: heal, menu, view reset, next weapon,
    // reload, aim, shoot, grenade, use, switch player, then the two look axes as bare names. A
    // button cell is a flag, a star and a value. With flag 0 the value is a button number, so
    // "0*7" gives JoystickButton7; with flag 1 it is an axis name.
    static constexpr const char* kFullProfile =
        "0*1:0*7:0*9:1*Pad Next:0*2:1*Pad Aim:1*Pad Fire:0*5:0*12:0*4:Pad Yaw:Pad Pitch";
};

TEST_F(GamepadProfile, FullProfileMapsEveryControl) {
    VantarGamepad& pad = Pad();
    pad.LoadGamepadConfig(kFullProfile);
    const auto& keys = pad.controlKeys;
    EXPECT_EQ(keys.healKey.joystickKey, KeyCode::JoystickButton1);
    EXPECT_EQ(keys.menuKey.joystickKey, KeyCode::JoystickButton7);
    EXPECT_EQ(keys.resetView.joystickKey, KeyCode::JoystickButton9);
    EXPECT_EQ(keys.changeWeaponNext.buttonAxis, "Pad Next");
    EXPECT_EQ(keys.reloadWeaponButton.joystickKey, KeyCode::JoystickButton2);
    EXPECT_EQ(keys.aimButton.buttonAxis, "Pad Aim");
    EXPECT_EQ(keys.shootButton.buttonAxis, "Pad Fire");
    EXPECT_EQ(keys.grenadeButton.joystickKey, KeyCode::JoystickButton5);
    // A button cell empties the axis name and sets the key code.
    EXPECT_EQ(keys.useButton.joystickKey, KeyCode::JoystickButton12);
    EXPECT_EQ(keys.useButton.buttonAxis, "");
    EXPECT_EQ(keys.switchPlayerButton.joystickKey, KeyCode::JoystickButton4);
    EXPECT_EQ(keys.aimHorizontal, "Pad Yaw");
    EXPECT_EQ(keys.aimVertical, "Pad Pitch");
}

// The two cell forms are not symmetric: a button cell clears the axis name, while an axis cell
// leaves the old key code in place. That is harmless because a mapping with an axis name is read
// from the axis alone.
TEST_F(GamepadProfile, AxisCellKeepsTheKeyCode) {
    VantarGamepad& pad = Pad();
    ControlMapping& heal = pad.controlKeys.healKey;
    EXPECT_TRUE(pad.ConfigGamepadButton(heal, "1*Heal Axis"));
    EXPECT_EQ(heal.buttonAxis, "Heal Axis");
    EXPECT_EQ(heal.joystickKey, KeyCode::JoystickButton3);
    // Taken as it stands: nothing is trimmed.
    EXPECT_TRUE(pad.ConfigGamepadButton(heal, "-2* Spaced "));
    // The flag -2 selects the axis form just as 1 does, and the spaces on both sides stay part of
    // the name.
    EXPECT_EQ(heal.buttonAxis, " Spaced ");
}

TEST_F(GamepadProfile, StoredNameChoosesTheProfile) {
    WriteResource("Settings/GamepadProfiles/Pads.txt", kFullProfile);
    struct Case {
        const char* stored;  // nullptr: no key
        KeyCode heal;
    };
    for (const Case& c : {Case{nullptr, KeyCode::JoystickButton3}, Case{"", KeyCode::JoystickButton3},
                          Case{"Generic", KeyCode::JoystickButton3}, Case{"Pads", KeyCode::JoystickButton1}}) {
        // Each round needs a new world, since Pad() creates another "_global", and cleared
        // settings, so that the key is really absent in the nullptr case wherever it stands in the
        // table.
        world().Reset();
        Settings::DeleteAll();
        // This has to come before Pad(), which activates the gamepad and so makes it look up the
        // stored name.
        if (c.stored) Settings::SetString("GamepadProfile", c.stored);
        VantarGamepad& pad = Pad();
        EXPECT_EQ(pad.controlKeys.healKey.joystickKey, c.heal) << (c.stored ? c.stored : "(none)");
        // The expected heal key doubles as the sign that the profile was loaded: button 1 occurs
        // only in the file, so the look axis must then come from the file too.
        EXPECT_EQ(pad.controlKeys.aimHorizontal, c.heal == KeyCode::JoystickButton1 ? "Pad Yaw" : "Look Horizontal");
    }
}

TEST_F(GamepadProfile, MissingProfileKeepsTheBuiltInControls) {
    VantarGamepad& pad = Pad();
    pad.LoadConfigByName("NoSuchPad");
    EXPECT_EQ(pad.controlKeys.healKey.joystickKey, KeyCode::JoystickButton3);
    EXPECT_EQ(pad.controlKeys.aimHorizontal, "Look Horizontal");
}

// Cells are applied from left to right and nothing is rolled back: those before the faulty cell
// keep their new mapping, the rest stay built in. The look axes come last, so a fault in any
// button cell leaves them alone. They are also set only as a pair: the first case has "Yaw" but no
// twelfth cell, and the horizontal look stays unchanged.
TEST_F(GamepadProfile, FaultyCellStopsTheLoadWhereItIs) {
    expectErrors = true;
    struct Case {
        const char* profile;
        const char* fault;
        int applied;  // button cells taken before the faulty one
        bool lookSet;
    };
    const Case cases[] = {
        {"0*1:0*7:0*9:1*N:0*2:1*A:1*F:0*5:0*12:0*4:Yaw", "cells", 10, false},
        {"0*1:0*7", "cells", 2, false},
        {"0*1:07:0*9:1*N:0*2:1*A:1*F:0*5:0*12:0*4:Yaw:Pitch", "*", 1, false},
        {"x*1:0*7:0*9:1*N:0*2:1*A:1*F:0*5:0*12:0*4:Yaw:Pitch", "flag", 0, false},
        {"0*1:0*20:0*9:1*N:0*2:1*A:1*F:0*5:0*12:0*4:Yaw:Pitch", "button", 1, false},
        {"0*1:0*one:0*9:1*N:0*2:1*A:1*F:0*5:0*12:0*4:Yaw:Pitch", "button", 1, false},
    };
    for (const Case& c : cases) {
        world().Reset();
        // The fault words repeat between cases, so a message left from the case before could
        // satisfy the check below.
        errors.clear();
        VantarGamepad& pad = Pad();
        pad.LoadGamepadConfig(c.profile);
        const auto& keys = pad.controlKeys;
        // Each control compares the count with its own cell index: heal is 0, menu 1, use 8. For
        // the profile with "07" the count is 1, so heal has changed to button 1, while menu and
        // use have not.
        EXPECT_EQ(keys.healKey.joystickKey, c.applied > 0 ? KeyCode::JoystickButton1 : KeyCode::JoystickButton3)
            << c.profile;
        // Pad() gives the menu no key, hence None as the untouched value here.
        EXPECT_EQ(keys.menuKey.joystickKey, c.applied > 1 ? KeyCode::JoystickButton7 : KeyCode::None) << c.profile;
        EXPECT_EQ(keys.useButton.joystickKey, c.applied > 8 ? KeyCode::JoystickButton12 : KeyCode::JoystickButton0)
            << c.profile;
        EXPECT_EQ(keys.aimHorizontal, c.lookSet ? "Yaw" : "Look Horizontal") << c.profile;
        EXPECT_TRUE(ErrorMentions(c.fault)) << c.profile;
    }
}

TEST_F(GamepadProfile, ButtonTestsReadKeysOrAxes) {
    Input::ConfigureAxes({{.name = "Trigger", .kind = AxisSourceKind::JoystickAxis, .axis = 10}});
    VantarGamepad& pad = Pad();
    ControlMapping key{.joystickKey = KeyCode::JoystickButton1};
    ControlMapping axis{.joystickKey = KeyCode::JoystickButton1, .buttonAxis = "Trigger"};

    Input::Push(InputEvent::ControllerAdded(1, "pad"));
    Input::Push(InputEvent::ControllerButton(1, 1, true));
    Input::Push(InputEvent::ControllerAxis(1, 10, 0.2f));
    Input::BeginFrame(0.02f);
    EXPECT_TRUE(pad.ButtonIsPressed(key));
    EXPECT_TRUE(pad.ButtonIsPressedDown(key));
    EXPECT_TRUE(pad.ButtonIsPressedDownAnyDir(key));
    // The axis mapping ignores its key code; 0.2 is not pressed.
    EXPECT_FALSE(pad.ButtonIsPressed(axis));
    EXPECT_FALSE(pad.ButtonIsPressedDown(axis));

    // With 0.2 refused above and 0.5 accepted here, the press threshold lies somewhere between the
    // two.
    Input::Push(InputEvent::ControllerAxis(1, 10, 0.5f));
    Input::BeginFrame(0.02f);
    EXPECT_TRUE(pad.ButtonIsPressed(key));
    EXPECT_FALSE(pad.ButtonIsPressedDown(key));  // went down last frame
    EXPECT_TRUE(pad.ButtonIsPressed(axis));
    EXPECT_TRUE(pad.ButtonIsPressedDown(axis));
    // No event is pushed for this frame; the axis simply holds its 0.5.
    Input::BeginFrame(0.02f);
    EXPECT_TRUE(pad.ButtonIsPressedDown(axis)) << "an axis counts as pressed down in every frame of the deflection";

    Input::ConfigureAxes({{.name = "Trigger", .kind = AxisSourceKind::JoystickAxis, .axis = 1}});
    Input::Push(InputEvent::ControllerAxis(1, 1, -0.8f));
    Input::BeginFrame(0.02f);
    // The deflection of -0.8 is larger than the 0.5 that passed before, but it is negative. The
    // two plain tests want a positive value; only the any-direction test looks at the size alone.
    EXPECT_FALSE(pad.ButtonIsPressed(axis));
    EXPECT_FALSE(pad.ButtonIsPressedDown(axis));
    EXPECT_TRUE(pad.ButtonIsPressedDownAnyDir(axis));
}

}  // namespace
