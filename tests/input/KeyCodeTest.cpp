/*
 * Checks the conversions between key codes and their names in both directions. KeyName gives one
 * written form for a code, while KeyFromName also accepts identifier forms such as LeftShift. For
 * a name that is no key, FindKey returns an empty optional and KeyFromName returns None.
 * JoystickButtonKey and MouseButtonKey build codes from numbers and give None outside their range.
 */
#include "engine/input/KeyCode.h"

#include <gtest/gtest.h>

using eng::KeyCode;

TEST(KeyCode, NamesAsTheTablesWriteThemRoundTrip) {
    struct Case {
        KeyCode code;
        const char* name;
    } cases[] = {
        {KeyCode::Space, "space"},
        {KeyCode::A, "a"},
        {KeyCode::Z, "z"},
        {KeyCode::Digit7, "7"},
        {KeyCode::LeftShift, "left shift"},
        {KeyCode::Escape, "escape"},
        {KeyCode::Return, "return"},
        {KeyCode::Tab, "tab"},
        {KeyCode::Up, "up"},
        {KeyCode::Keypad3, "[3]"},
        {KeyCode::Mouse0, "mouse 0"},
        {KeyCode::Mouse6, "mouse 6"},
        {KeyCode::JoystickButton0, "joystick button 0"},
        {KeyCode::JoystickButton19, "joystick button 19"},
        {eng::JoystickButtonKey(1, 3), "joystick 1 button 3"},
        {eng::JoystickButtonKey(8, 19), "joystick 8 button 19"},
        {KeyCode::None, "none"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(eng::KeyName(c.code), c.name);
        EXPECT_EQ(eng::KeyFromName(c.name), c.code) << c.name;
    }
}

TEST(KeyCode, EveryCodeHasANameThatLeadsBack) {
    // Walking the raw numbers reaches codes that the table above does not list, so a key whose
    // name does not parse back to itself is caught here.
    for (int value = 1; value < eng::kKeyCodeCount; ++value) {
        auto code = static_cast<KeyCode>(value);
        std::string name = eng::KeyName(code);
        if (name == "none") continue;  // gaps between the blocks
        EXPECT_EQ(eng::KeyFromName(name), code) << name;
    }
}

TEST(KeyCode, IdentifierFormsAndLetterCaseAreAccepted) {
    EXPECT_EQ(eng::KeyFromName("LeftShift"), KeyCode::LeftShift);
    EXPECT_EQ(eng::KeyFromName("JoystickButton5"), KeyCode::JoystickButton5);
    EXPECT_EQ(eng::KeyFromName("Joystick2Button4"), eng::JoystickButtonKey(2, 4));
    EXPECT_EQ(eng::KeyFromName("Space"), KeyCode::Space);
    EXPECT_EQ(eng::KeyFromName("Keypad0"), KeyCode::Keypad0);
}

TEST(KeyCode, OutOfRangeAndUnknownNamesAreNotKeys) {
    // Buttons end at 19, joysticks run from 1 to 8 and mouse buttons end at 6, so several entries
    // lie one step outside. Trailing text, as in "mouse 1x", must fail the whole name instead of
    // reading as mouse 1.
    for (const char* name : {"joystick button 20", "joystick 9 button 0", "joystick 0 button 1", "mouse 7", "mouse",
                             "joystick 1", "spacebar", "", "mouse 1x"}) {
        EXPECT_FALSE(eng::FindKey(name).has_value()) << name;
        EXPECT_EQ(eng::KeyFromName(name), KeyCode::None) << name;
    }
    // With one argument the number is a button of the shared joystick keys; with two, the joystick
    // comes first.
    EXPECT_EQ(eng::JoystickButtonKey(20), KeyCode::None);
    EXPECT_EQ(eng::JoystickButtonKey(0, 1), KeyCode::None);
    EXPECT_EQ(eng::MouseButtonKey(-1), KeyCode::None);
}
