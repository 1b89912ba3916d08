#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/input/ControllerLayout.h"
#include "engine/input/KeyStates.h"

namespace eng {

/// The game controllers plugged in, each in a numbered slot (joystick 1..8)
/// that it keeps until unplugged. Their buttons go into the key states both as
/// "joystick J button N" and as "joystick button N" (held while any holds it).
class Controllers {
public:
    void Added(int instanceId, const std::string& name);
    void Removed(int instanceId, KeyStates& keys);
    void Button(int instanceId, int button, bool down, KeyStates& keys);
    void Axis(int instanceId, int axis, float value);
    /// Lets go of every button (the window lost focus); sticks keep their values.
    void ReleaseButtons(KeyStates& keys);

    /// The value of an axis of joystick 1..8, or with joystick 0 the value of
    /// largest magnitude over all of them. 0 for unplugged slots.
    float AxisValue(int joystick, int axis) const;

    /// One name per slot up to the highest slot ever used; an unplugged slot
    /// reads as the empty string, so the numbers of the others stay put.
    std::vector<std::string> Names() const;

private:
    struct Slot {
        bool plugged = false;
        int instanceId = 0;
        std::string name;
        std::array<float, controller::kAxisCount> axes{};
        std::array<bool, kJoystickButtonCount> held{};
    };

    Slot* Find(int instanceId);
    void SetButton(int joystick, int button, bool down, KeyStates& keys);
    void UpdateDpadAxes(Slot& slot);

    std::array<Slot, kJoystickCount> slots_{};
    std::array<int, kJoystickButtonCount> holders_{};  // slots holding each button
    int slotsUsed_ = 0;
};

}  // namespace eng
