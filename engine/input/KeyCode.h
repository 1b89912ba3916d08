#pragma once
// One code space for everything that can be held down: keyboard keys, mouse
// buttons, buttons of any joystick and buttons of one particular joystick.
#include <optional>
#include <string>
#include <string_view>

namespace eng {

/// A key, mouse button or joystick button. Keyboard keys are listed; mouse and
/// joystick codes follow them in fixed blocks (see the functions below).
// The enumerators read best in runs, so the formatter leaves them be.
// clang-format off
enum class KeyCode : int {
    None = 0,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    KeypadPeriod, KeypadDivide, KeypadMultiply, KeypadMinus, KeypadPlus, KeypadEnter,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Space, Return, Escape, Tab, Backspace, Delete, Insert, Home, End, PageUp, PageDown,
    Up, Down, Left, Right,
    LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt, LeftSuper, RightSuper,
    CapsLock, Pause, PrintScreen,
    Minus, Equals, LeftBracket, RightBracket, Semicolon, Quote, BackQuote, Comma, Period,
    Slash, Backslash,

    // Mouse buttons 0..6: 0 left, 1 right, 2 middle, 3 and 4 the side buttons.
    Mouse0 = 200, Mouse1, Mouse2, Mouse3, Mouse4, Mouse5, Mouse6,

    // Buttons 0..19 of whichever joystick presses them.
    JoystickButton0 = 220, JoystickButton1, JoystickButton2, JoystickButton3, JoystickButton4,
    JoystickButton5, JoystickButton6, JoystickButton7, JoystickButton8, JoystickButton9,
    JoystickButton10, JoystickButton11, JoystickButton12, JoystickButton13, JoystickButton14,
    JoystickButton15, JoystickButton16, JoystickButton17, JoystickButton18, JoystickButton19,

    // Joystick 1 button 0; joysticks 1..8 follow in blocks of 20 (JoystickButtonKey).
    Joystick1Button0 = 240,
};
// clang-format on

inline constexpr int kMouseButtonCount = 7;
inline constexpr int kJoystickButtonCount = 20;
inline constexpr int kJoystickCount = 8;
/// One past the largest code, for tables indexed by code.
inline constexpr int kKeyCodeCount =
    static_cast<int>(KeyCode::Joystick1Button0) + kJoystickCount * kJoystickButtonCount;

/// Mouse button 0..6; None outside that range.
KeyCode MouseButtonKey(int button);
/// Button 0..19 of any joystick; None outside that range.
KeyCode JoystickButtonKey(int button);
/// Button 0..19 of joystick 1..8; None outside those ranges.
KeyCode JoystickButtonKey(int joystick, int button);

/// The name the game's tables use: "space", "left shift", "mouse 0",
/// "joystick button 3", "joystick 2 button 3", "none".
std::string KeyName(KeyCode code);

/// Reads a name as KeyName writes it, in any letter case; the identifier form
/// ("LeftShift", "JoystickButton5", "Joystick1Button3") is accepted too.
/// Unknown names give None.
KeyCode KeyFromName(std::string_view name);
/// The same, telling an unknown name (nullopt) from "none".
std::optional<KeyCode> FindKey(std::string_view name);

}  // namespace eng
