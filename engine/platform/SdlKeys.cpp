/*
 * Translates SDL's codes for keys, controllers and mouse buttons to the engine's. A key is first
 * tried against the runs that both sides number in the same order, then against a table;
 * controller buttons and axes share one table lookup. Nothing here keeps state, so a result
 * depends on the arguments alone. Unknown keys give KeyCode::None and unknown controller codes -1,
 * and the event pump drops both.
 */
#include "engine/platform/SdlKeys.h"

#include <algorithm>
#include <array>

#include "engine/input/ControllerLayout.h"

namespace eng::Platform {
namespace {

struct KeyPair {
    SDL_Scancode scancode;
    KeyCode code;
};

// The keys that RunKey does not handle. Keypad 0 is among them because SDL lists it after keypad
// 9, outside the run that starts at 1. A key missing from both places reaches the game as nothing
// at all.
constexpr KeyPair kNamedKeys[] = {
    {SDL_SCANCODE_SPACE, KeyCode::Space},
    {SDL_SCANCODE_RETURN, KeyCode::Return},
    {SDL_SCANCODE_ESCAPE, KeyCode::Escape},
    {SDL_SCANCODE_TAB, KeyCode::Tab},
    {SDL_SCANCODE_BACKSPACE, KeyCode::Backspace},
    {SDL_SCANCODE_DELETE, KeyCode::Delete},
    {SDL_SCANCODE_INSERT, KeyCode::Insert},
    {SDL_SCANCODE_HOME, KeyCode::Home},
    {SDL_SCANCODE_END, KeyCode::End},
    {SDL_SCANCODE_PAGEUP, KeyCode::PageUp},
    {SDL_SCANCODE_PAGEDOWN, KeyCode::PageDown},
    {SDL_SCANCODE_UP, KeyCode::Up},
    {SDL_SCANCODE_DOWN, KeyCode::Down},
    {SDL_SCANCODE_LEFT, KeyCode::Left},
    {SDL_SCANCODE_RIGHT, KeyCode::Right},
    {SDL_SCANCODE_LSHIFT, KeyCode::LeftShift},
    {SDL_SCANCODE_RSHIFT, KeyCode::RightShift},
    {SDL_SCANCODE_LCTRL, KeyCode::LeftCtrl},
    {SDL_SCANCODE_RCTRL, KeyCode::RightCtrl},
    {SDL_SCANCODE_LALT, KeyCode::LeftAlt},
    {SDL_SCANCODE_RALT, KeyCode::RightAlt},
    {SDL_SCANCODE_LGUI, KeyCode::LeftSuper},
    {SDL_SCANCODE_RGUI, KeyCode::RightSuper},
    {SDL_SCANCODE_CAPSLOCK, KeyCode::CapsLock},
    {SDL_SCANCODE_PAUSE, KeyCode::Pause},
    {SDL_SCANCODE_PRINTSCREEN, KeyCode::PrintScreen},
    {SDL_SCANCODE_MINUS, KeyCode::Minus},
    {SDL_SCANCODE_EQUALS, KeyCode::Equals},
    {SDL_SCANCODE_LEFTBRACKET, KeyCode::LeftBracket},
    {SDL_SCANCODE_RIGHTBRACKET, KeyCode::RightBracket},
    {SDL_SCANCODE_SEMICOLON, KeyCode::Semicolon},
    {SDL_SCANCODE_APOSTROPHE, KeyCode::Quote},
    {SDL_SCANCODE_GRAVE, KeyCode::BackQuote},
    {SDL_SCANCODE_COMMA, KeyCode::Comma},
    {SDL_SCANCODE_PERIOD, KeyCode::Period},
    {SDL_SCANCODE_SLASH, KeyCode::Slash},
    {SDL_SCANCODE_BACKSLASH, KeyCode::Backslash},
    {SDL_SCANCODE_KP_0, KeyCode::Keypad0},
    {SDL_SCANCODE_KP_PERIOD, KeyCode::KeypadPeriod},
    {SDL_SCANCODE_KP_DIVIDE, KeyCode::KeypadDivide},
    {SDL_SCANCODE_KP_MULTIPLY, KeyCode::KeypadMultiply},
    {SDL_SCANCODE_KP_MINUS, KeyCode::KeypadMinus},
    {SDL_SCANCODE_KP_PLUS, KeyCode::KeypadPlus},
    {SDL_SCANCODE_KP_ENTER, KeyCode::KeypadEnter},
};

// Relies on KeyCode numbering each run without gaps and in SDL's order: A plus 3 steps has to be
// D. A value inserted inside A..Z, Digit1..Digit9, F1..F12 or Keypad1..Keypad9 would shift the
// keys after it.
KeyCode Offset(KeyCode first, int steps) { return static_cast<KeyCode>(static_cast<int>(first) + steps); }

// SDL lists A..Z, 1..9 then 0, F1..F12 and keypad 1..9 each in a run.
KeyCode RunKey(SDL_Scancode scancode) {
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) return Offset(KeyCode::A, scancode - SDL_SCANCODE_A);
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) {
        return Offset(KeyCode::Digit1, scancode - SDL_SCANCODE_1);
    }
    // SDL puts 0 after 9, so counting on from Digit1 would go one step past Digit9; it gets a case
    // of its own.
    if (scancode == SDL_SCANCODE_0) return KeyCode::Digit0;
    // F13 and above are in neither this run nor the table, so they end as None.
    if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12) {
        return Offset(KeyCode::F1, scancode - SDL_SCANCODE_F1);
    }
    if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_9) {
        return Offset(KeyCode::Keypad1, scancode - SDL_SCANCODE_KP_1);
    }
    return KeyCode::None;
}

// Each pair holds SDL's number, then the layout's. The four paddles take consecutive layout
// numbers from kButtonPaddle1, so those three after it must stay free for them. A button that is
// not listed, such as the touchpad's, gives -1.
constexpr std::array<std::pair<int, int>, 20> kButtons = {{
    {SDL_CONTROLLER_BUTTON_A, controller::kButtonA},
    {SDL_CONTROLLER_BUTTON_B, controller::kButtonB},
    {SDL_CONTROLLER_BUTTON_X, controller::kButtonX},
    {SDL_CONTROLLER_BUTTON_Y, controller::kButtonY},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, controller::kButtonLeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, controller::kButtonRightShoulder},
    {SDL_CONTROLLER_BUTTON_BACK, controller::kButtonBack},
    {SDL_CONTROLLER_BUTTON_START, controller::kButtonStart},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, controller::kButtonLeftStick},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, controller::kButtonRightStick},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, controller::kButtonDpadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, controller::kButtonDpadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, controller::kButtonDpadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, controller::kButtonDpadRight},
    {SDL_CONTROLLER_BUTTON_GUIDE, controller::kButtonGuide},
    {SDL_CONTROLLER_BUTTON_MISC1, controller::kButtonMisc},
    {SDL_CONTROLLER_BUTTON_PADDLE1, controller::kButtonPaddle1},
    {SDL_CONTROLLER_BUTTON_PADDLE2, controller::kButtonPaddle1 + 1},
    {SDL_CONTROLLER_BUTTON_PADDLE3, controller::kButtonPaddle1 + 2},
    {SDL_CONTROLLER_BUTTON_PADDLE4, controller::kButtonPaddle1 + 3},
}};

// Sticks and triggers share this table; how their ranges differ matters only in LayoutAxisValue.
constexpr std::array<std::pair<int, int>, 6> kAxes = {{
    {SDL_CONTROLLER_AXIS_LEFTX, controller::kAxisLeftX},
    {SDL_CONTROLLER_AXIS_LEFTY, controller::kAxisLeftY},
    {SDL_CONTROLLER_AXIS_RIGHTX, controller::kAxisRightX},
    {SDL_CONTROLLER_AXIS_RIGHTY, controller::kAxisRightY},
    {SDL_CONTROLLER_AXIS_TRIGGERLEFT, controller::kAxisLeftTrigger},
    {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, controller::kAxisRightTrigger},
}};

template <std::size_t N>
int Lookup(const std::array<std::pair<int, int>, N>& table, int from) {
    // A linear search is enough for tables of 20 and 6 entries. The first match wins, so a second
    // entry for the same SDL number would have no effect.
    for (const auto& [sdl, ours] : table) {
        if (sdl == from) return ours;
    }
    // Callers take any number from 0 up as found, so the layout's own numbers must not be
    // negative.
    return -1;
}

}  // namespace

KeyCode KeyFromScancode(SDL_Scancode scancode) {
    // None from RunKey means "in no run", not "unknown key", so the search goes on in the table.
    if (KeyCode run = RunKey(scancode); run != KeyCode::None) return run;
    for (const KeyPair& pair : kNamedKeys) {
        if (pair.scancode == scancode) return pair.code;
    }
    return KeyCode::None;
}

int LayoutButton(int sdlButton) { return Lookup(kButtons, sdlButton); }
int LayoutAxis(int sdlAxis) { return Lookup(kAxes, sdlAxis); }

float LayoutAxisValue(int sdlAxis, Sint16 value) {
    constexpr float kFullDeflection = 32767;
    // A Sint16 reaches one step further down than up: -32768 / 32767 is slightly below -1, and the
    // clamp brings it back to -1.
    float scaled = std::clamp(static_cast<float>(value) / kFullDeflection, -1.0f, 1.0f);
    bool vertical = sdlAxis == SDL_CONTROLLER_AXIS_LEFTY || sdlAxis == SDL_CONTROLLER_AXIS_RIGHTY;
    // SDL's Y axes grow downwards. A stick pushed fully up reports -32768, which is clamped to -1
    // and leaves here as 1. X axes and triggers keep their sign, and a trigger, which SDL reports
    // from 0 to 32767, gives 0 to 1.
    return vertical ? -scaled : scaled;
}

int LayoutMouseButton(Uint8 sdlButton) {
    // SDL numbers the middle button 2 and the right one 3; the engine has them the other way
    // round, so these cannot simply be shifted by one.
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        // The first side button, 4 in SDL, becomes 3 and the next becomes 4, which continues after
        // the three fixed numbers without a clash.
        default: return sdlButton - 1;  // side buttons keep SDL's order
    }
}

}  // namespace eng::Platform
