// Gamepad profiles: "Settings/GamepadProfiles/<name>" is one line of twelve
// cells joined by ":", ten button cells ("0*<button>" or "<flag>*<axis>") and
// the names of the yaw and pitch axes.
#include "characters/controls/VantarGamepad.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"

#include <array>

namespace game {

namespace {

constexpr std::string_view kProfileFolder = "Settings/GamepadProfiles/";
constexpr std::string_view kBuiltInProfile = "Generic";
// The first ten cells are buttons and the last two, indexes 10 and 11, are look axes. A new button
// cell means changing both counts, the pointer array in LoadGamepadConfig and the two fixed
// indexes there.
constexpr std::size_t kButtonCells = 10;
constexpr std::size_t kProfileCells = 12;

}  // namespace

// An empty name or the built-in one returns before any lookup and leaves controlKeys as it stands.
void VantarGamepad::LoadConfigByName(const std::string& name) {
    if (name.empty() || name == kBuiltInProfile) return;
    std::string path = std::string(kProfileFolder) + name;
    auto text = Resources::LoadText(path);
    if (!text) {
        Log::Warning("gamepad profile '{}' not found ({}); the built-in controls stay", name, path);
        return;
    }
    LoadGamepadConfig(*text);
}

void VantarGamepad::LoadGamepadConfig(const std::string& text) {
    // The line is taken whole: nothing is trimmed, empty cells count.
    std::vector<std::string> cells = text::Split(text, ':');
    // The order here is the file format: cell i configures buttons[i], so reordering the entries
    // would remap existing profiles.
    std::array<ControlMapping*, kButtonCells> buttons{&controlKeys.healKey,
                                                      &controlKeys.menuKey,
                                                      &controlKeys.resetView,
                                                      &controlKeys.changeWeaponNext,
                                                      &controlKeys.reloadWeaponButton,
                                                      &controlKeys.aimButton,
                                                      &controlKeys.shootButton,
                                                      &controlKeys.grenadeButton,
                                                      &controlKeys.useButton,
                                                      &controlKeys.switchPlayerButton};
    // Cells take effect one by one and nothing is rolled back. With five cells, the first five
    // mappings change and i = 5 logs the error; a faulty cell likewise ends the load, look axes
    // included.
    for (std::size_t i = 0; i < kButtonCells; ++i) {
        if (i >= cells.size()) {
            Log::Error("gamepad profile has {} cells, {} expected; the rest keep the built-in controls", cells.size(),
                       kProfileCells);
            return;
        }
        if (!ConfigGamepadButton(*buttons[i], cells[i])) return;
    }
    if (cells.size() < kProfileCells) {
        Log::Error("gamepad profile has {} cells, {} expected; the look axes stay built in", cells.size(),
                   kProfileCells);
        return;
    }
    // Axis names are taken verbatim, spaces included; cells past the twelfth are ignored.
    controlKeys.aimHorizontal = cells[10];
    controlKeys.aimVertical = cells[11];
}

// The mapping is written only after the checks have passed. "0*3" selects joystick button 3, while
// "1*Fire" reads the axis "Fire".
bool VantarGamepad::ConfigGamepadButton(ControlMapping& mapping, const std::string& cell) {
    std::vector<std::string> parts = text::Split(cell, '*');
    if (parts.size() < 2) {
        Log::Error("gamepad profile cell '{}' is not <flag>*<value>", cell);
        return false;
    }
    int flag = 0;
    if (!text::ParseInt(parts[0], flag)) {
        Log::Error("gamepad profile cell '{}': the flag is not a whole number", cell);
        return false;
    }
    if (flag != 0) {
        mapping.buttonAxis = parts[1];  // the key code stays as it was
        return true;
    }
    int button = 0;
    // Text that is not a number becomes None too, so both cases share the error below.
    KeyCode key = text::ParseInt(parts[1], button) ? JoystickButtonKey(button) : KeyCode::None;
    if (key == KeyCode::None) {
        Log::Error("gamepad profile cell '{}': no joystick button {}", cell, parts[1]);
        return false;
    }
    mapping.joystickKey = key;
    // ButtonIsPressed and its siblings prefer a named axis, so one left here would hide the new
    // key.
    mapping.buttonAxis.clear();
    return true;
}

// Logs the number that a "0*<button>" cell takes for each joystick button going down this frame.
void VantarGamepad::PrintJoystickKeys() {
    for (int n = 0; n < kJoystickButtonCount; ++n) {
        if (Input::GetKeyDown(JoystickButtonKey(n))) Log::Info("pressed Joystick button {}", n);
    }
}

}  // namespace game
