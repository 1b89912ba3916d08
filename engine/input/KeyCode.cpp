/*
 * Converts between key codes, button numbers and readable names. FindKey normalises a name, looks
 * it up among the letters and keyboard keys, then tries it as a numbered mouse or joystick button;
 * KeyName goes the other way. Letters, mouse buttons and joystick buttons are reached by adding an
 * offset to a first code, so the enumerators in each of these groups must stay consecutive.
 */
#include "engine/input/KeyCode.h"

#include <array>
#include <cctype>
#include <charconv>
#include <unordered_map>

namespace eng {
namespace {

// Both spellings are accepted when reading a name; KeyName gives back the first.
struct KeyboardKey {
    KeyCode code;
    const char* name;        // as the game's tables write it
    const char* identifier;  // as code writes the enumerator
};

// Letters are not listed because their codes are computed. Normalised spellings must be unique
// across the table, since a later row would replace an earlier one in the lookup. Note that
// "enter" is the keypad key and "return" the main one.
constexpr KeyboardKey kKeyboardKeys[] = {
    {KeyCode::Digit0, "0", "Digit0"},
    {KeyCode::Digit1, "1", "Digit1"},
    {KeyCode::Digit2, "2", "Digit2"},
    {KeyCode::Digit3, "3", "Digit3"},
    {KeyCode::Digit4, "4", "Digit4"},
    {KeyCode::Digit5, "5", "Digit5"},
    {KeyCode::Digit6, "6", "Digit6"},
    {KeyCode::Digit7, "7", "Digit7"},
    {KeyCode::Digit8, "8", "Digit8"},
    {KeyCode::Digit9, "9", "Digit9"},
    {KeyCode::Keypad0, "[0]", "Keypad0"},
    {KeyCode::Keypad1, "[1]", "Keypad1"},
    {KeyCode::Keypad2, "[2]", "Keypad2"},
    {KeyCode::Keypad3, "[3]", "Keypad3"},
    {KeyCode::Keypad4, "[4]", "Keypad4"},
    {KeyCode::Keypad5, "[5]", "Keypad5"},
    {KeyCode::Keypad6, "[6]", "Keypad6"},
    {KeyCode::Keypad7, "[7]", "Keypad7"},
    {KeyCode::Keypad8, "[8]", "Keypad8"},
    {KeyCode::Keypad9, "[9]", "Keypad9"},
    {KeyCode::KeypadPeriod, "[.]", "KeypadPeriod"},
    {KeyCode::KeypadDivide, "[/]", "KeypadDivide"},
    {KeyCode::KeypadMultiply, "[*]", "KeypadMultiply"},
    {KeyCode::KeypadMinus, "[-]", "KeypadMinus"},
    {KeyCode::KeypadPlus, "[+]", "KeypadPlus"},
    {KeyCode::KeypadEnter, "enter", "KeypadEnter"},
    {KeyCode::F1, "f1", "F1"},
    {KeyCode::F2, "f2", "F2"},
    {KeyCode::F3, "f3", "F3"},
    {KeyCode::F4, "f4", "F4"},
    {KeyCode::F5, "f5", "F5"},
    {KeyCode::F6, "f6", "F6"},
    {KeyCode::F7, "f7", "F7"},
    {KeyCode::F8, "f8", "F8"},
    {KeyCode::F9, "f9", "F9"},
    {KeyCode::F10, "f10", "F10"},
    {KeyCode::F11, "f11", "F11"},
    {KeyCode::F12, "f12", "F12"},
    {KeyCode::Space, "space", "Space"},
    {KeyCode::Return, "return", "Return"},
    {KeyCode::Escape, "escape", "Escape"},
    {KeyCode::Tab, "tab", "Tab"},
    {KeyCode::Backspace, "backspace", "Backspace"},
    {KeyCode::Delete, "delete", "Delete"},
    {KeyCode::Insert, "insert", "Insert"},
    {KeyCode::Home, "home", "Home"},
    {KeyCode::End, "end", "End"},
    {KeyCode::PageUp, "page up", "PageUp"},
    {KeyCode::PageDown, "page down", "PageDown"},
    {KeyCode::Up, "up", "Up"},
    {KeyCode::Down, "down", "Down"},
    {KeyCode::Left, "left", "Left"},
    {KeyCode::Right, "right", "Right"},
    {KeyCode::LeftShift, "left shift", "LeftShift"},
    {KeyCode::RightShift, "right shift", "RightShift"},
    {KeyCode::LeftCtrl, "left ctrl", "LeftCtrl"},
    {KeyCode::RightCtrl, "right ctrl", "RightCtrl"},
    {KeyCode::LeftAlt, "left alt", "LeftAlt"},
    {KeyCode::RightAlt, "right alt", "RightAlt"},
    {KeyCode::LeftSuper, "left super", "LeftSuper"},
    {KeyCode::RightSuper, "right super", "RightSuper"},
    {KeyCode::CapsLock, "caps lock", "CapsLock"},
    {KeyCode::Pause, "pause", "Pause"},
    {KeyCode::PrintScreen, "print screen", "PrintScreen"},
    {KeyCode::Minus, "-", "Minus"},
    {KeyCode::Equals, "=", "Equals"},
    {KeyCode::LeftBracket, "[", "LeftBracket"},
    {KeyCode::RightBracket, "]", "RightBracket"},
    {KeyCode::Semicolon, ";", "Semicolon"},
    {KeyCode::Quote, "'", "Quote"},
    {KeyCode::BackQuote, "`", "BackQuote"},
    {KeyCode::Comma, ",", "Comma"},
    {KeyCode::Period, ".", "Period"},
    {KeyCode::Slash, "/", "Slash"},
    {KeyCode::Backslash, "\\", "Backslash"},
};

constexpr int kMouseBase = static_cast<int>(KeyCode::Mouse0);
constexpr int kAnyJoystickBase = static_cast<int>(KeyCode::JoystickButton0);
// Start of the per-joystick codes: one block of kJoystickButtonCount codes for each joystick, in
// order.
constexpr int kJoystickBase = static_cast<int>(KeyCode::Joystick1Button0);

int Code(KeyCode code) { return static_cast<int>(code); }

// Lower case without spaces or underscores, so "Left Shift", "left shift" and
// "LeftShift" all read alike.
std::string Normalise(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == ' ' || c == '_') continue;
        // tolower is undefined for negative values other than EOF, and a plain char may be
        // negative, hence the cast to unsigned char first.
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

// Built on the first call and shared afterwards. Its keys are normalised, so a lookup must
// normalise its text the same way.
const std::unordered_map<std::string, KeyCode>& KeyboardByName() {
    static const auto table = [] {
        std::unordered_map<std::string, KeyCode> map;
        for (char letter = 'a'; letter <= 'z'; ++letter) {
            // For example, 'c' gives the code of A plus 2.
            map[std::string(1, letter)] = static_cast<KeyCode>(Code(KeyCode::A) + (letter - 'a'));
        }
        for (const KeyboardKey& key : kKeyboardKeys) {
            map[Normalise(key.name)] = key.code;
            map[Normalise(key.identifier)] = key.code;
        }
        // Listed so that FindKey can tell a deliberate "none" from a name it does not know.
        map["none"] = KeyCode::None;
        return map;
    }();
    return table;
}

// Reads a whole decimal number from the front of text; advances past it.
std::optional<int> TakeNumber(std::string_view& text) {
    int value = 0;
    // From "2button5" this takes 2 and leaves "button5". With no digits in front, or a number too
    // large for int, text stays as it was. A minus sign is read as well, so callers rely on the
    // range checks of the key functions.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end == text.data()) return std::nullopt;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return value;
}

// Leaves text untouched when the prefix does not match, so the caller can go on to try another.
bool TakePrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

// "mouse3", "joystickbutton5", "joystick2button5" after normalising.
KeyCode NumberedKeyFromName(std::string_view text) {
    if (TakePrefix(text, "mouse")) {
        auto button = TakeNumber(text);
        // Text left over after the number makes the name invalid: "mouse3" is a key, "mouse3x" is
        // not.
        return button && text.empty() ? MouseButtonKey(*button) : KeyCode::None;
    }
    // Must be tried before plain "joystick", which also matches "joystickbutton5" and would then
    // fail for want of a joystick number.
    if (TakePrefix(text, "joystickbutton")) {
        auto button = TakeNumber(text);
        return button && text.empty() ? JoystickButtonKey(*button) : KeyCode::None;
    }
    if (TakePrefix(text, "joystick")) {
        auto joystick = TakeNumber(text);
        if (!joystick || !TakePrefix(text, "button")) return KeyCode::None;
        auto button = TakeNumber(text);
        return button && text.empty() ? JoystickButtonKey(*joystick, *button) : KeyCode::None;
    }
    return KeyCode::None;
}

}  // namespace

// A number out of range gives KeyCode::None instead of running into the codes of another group.
KeyCode MouseButtonKey(int button) {
    if (button < 0 || button >= kMouseButtonCount) return KeyCode::None;
    return static_cast<KeyCode>(kMouseBase + button);
}

// The shared code for a button on whichever joystick; the overload with two numbers gives the code
// of one joystick.
KeyCode JoystickButtonKey(int button) {
    if (button < 0 || button >= kJoystickButtonCount) return KeyCode::None;
    return static_cast<KeyCode>(kAnyJoystickBase + button);
}

KeyCode JoystickButtonKey(int joystick, int button) {
    if (joystick < 1 || joystick > kJoystickCount) return KeyCode::None;
    if (button < 0 || button >= kJoystickButtonCount) return KeyCode::None;
    // Joysticks count from 1 and buttons from 0, so joystick 2 button 5 lies kJoystickButtonCount
    // + 5 past the base.
    return static_cast<KeyCode>(kJoystickBase + (joystick - 1) * kJoystickButtonCount + button);
}

// The names can be read back: "joystick 2 button 5" normalises to "joystick2button5", which
// FindKey turns into the same code. A code outside the known groups reads "none".
std::string KeyName(KeyCode code) {
    int value = Code(code);
    if (value >= Code(KeyCode::A) && value <= Code(KeyCode::Z)) {
        return std::string(1, static_cast<char>('a' + (value - Code(KeyCode::A))));
    }
    for (const KeyboardKey& key : kKeyboardKeys) {
        if (key.code == code) return key.name;
    }
    if (value >= kMouseBase && value < kMouseBase + kMouseButtonCount) {
        return "mouse " + std::to_string(value - kMouseBase);
    }
    if (value >= kAnyJoystickBase && value < kAnyJoystickBase + kJoystickButtonCount) {
        return "joystick button " + std::to_string(value - kAnyJoystickBase);
    }
    // Takes the joystick blocks to be the last codes, ending at kKeyCodeCount; a group added
    // behind them would be named as joystick buttons.
    if (value >= kJoystickBase && value < kKeyCodeCount) {
        int offset = value - kJoystickBase;
        // Undoes the sum in JoystickButtonKey: an offset of kJoystickButtonCount + 5 divides to 1,
        // plus 1 is joystick 2, and the remainder is button 5.
        return "joystick " + std::to_string(offset / kJoystickButtonCount + 1) + " button " +
               std::to_string(offset % kJoystickButtonCount);
    }
    return "none";
}

// Returns nullopt for an unknown name, but a present KeyCode::None for "none", so a caller can
// report the first and accept the second.
std::optional<KeyCode> FindKey(std::string_view name) {
    std::string normal = Normalise(name);
    const auto& keyboard = KeyboardByName();
    if (auto found = keyboard.find(normal); found != keyboard.end()) return found->second;
    KeyCode numbered = NumberedKeyFromName(normal);
    // "none" was already found in the table above, so None here means that the name matched no
    // numbered button or its number was out of range.
    if (numbered == KeyCode::None) return std::nullopt;
    return numbered;
}

// Folds unknown names and "none" into one result; use FindKey where the difference matters.
KeyCode KeyFromName(std::string_view name) { return FindKey(name).value_or(KeyCode::None); }

}  // namespace eng
