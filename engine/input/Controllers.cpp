/*
 * Maps device instance ids to numbered slots and turns controller buttons into key presses. An
 * event finds its slot by id and does nothing if there is none; the joystick number is the slot's
 * index plus one. Button changes go through SetButton, which keeps the held flags, the holders_
 * counts and the key states in step.
 */
#include "engine/input/Controllers.h"

#include <cmath>

#include "engine/core/Log.h"

namespace eng {

Controllers::Slot* Controllers::Find(int instanceId) {
    for (Slot& slot : slots_) {
        // The plugged test matters because an empty slot carries id 0, which would otherwise match
        // a device with that id.
        if (slot.plugged && slot.instanceId == instanceId) return &slot;
    }
    return nullptr;
}

void Controllers::Added(int instanceId, const std::string& name) {
    if (Find(instanceId)) return;
    for (int index = 0; index < kJoystickCount; ++index) {
        Slot& slot = slots_[static_cast<std::size_t>(index)];
        // The lowest free slot is taken: with joysticks 1 and 3 plugged in, the next becomes 2.
        if (slot.plugged) continue;
        slot = Slot{.plugged = true, .instanceId = instanceId, .name = name};
        slotsUsed_ = std::max(slotsUsed_, index + 1);
        return;
    }
    Log::Warning("Input: controller '{}' ignored, {} are plugged in already", name, kJoystickCount);
}

void Controllers::Removed(int instanceId, KeyStates& keys) {
    Slot* slot = Find(instanceId);
    if (!slot) return;
    int joystick = static_cast<int>(slot - slots_.data()) + 1;
    // Release before clearing the slot. SetButton compares with the held flags, so after clearing
    // it would return early and leave keys pressed and holders_ too high.
    for (int button = 0; button < kJoystickButtonCount; ++button) SetButton(joystick, button, false, keys);
    *slot = Slot{};
}

void Controllers::Button(int instanceId, int button, bool down, KeyStates& keys) {
    Slot* slot = Find(instanceId);
    if (!slot || button < 0 || button >= kJoystickButtonCount) return;
    SetButton(static_cast<int>(slot - slots_.data()) + 1, button, down, keys);
    if (button >= controller::kButtonDpadUp && button <= controller::kButtonDpadRight) UpdateDpadAxes(*slot);
}

void Controllers::SetButton(int joystick, int button, bool down, KeyStates& keys) {
    Slot& slot = slots_[static_cast<std::size_t>(joystick - 1)];
    bool& held = slot.held[static_cast<std::size_t>(button)];
    // A repeated report must not count the same slot twice in holders_.
    if (held == down) return;
    held = down;
    int& holders = holders_[static_cast<std::size_t>(button)];
    holders += down ? 1 : -1;
    KeyCode own = JoystickButtonKey(joystick, button);
    KeyCode any = JoystickButtonKey(button);
    if (down) {
        keys.Press(own);
        // If two controllers hold button 0, the count goes 1, 2 and the shared key is pressed
        // once; on letting go it goes 1, 0 and is released at 0.
        if (holders == 1) keys.Press(any);
    } else {
        keys.Release(own);
        if (holders == 0) keys.Release(any);
    }
}

void Controllers::UpdateDpadAxes(Slot& slot) {
    auto pressed = [&](int button) { return slot.held[static_cast<std::size_t>(button)] ? 1.0f : 0.0f; };
    // Opposite directions held together cancel to 0.
    slot.axes[controller::kAxisDpadX] = pressed(controller::kButtonDpadRight) - pressed(controller::kButtonDpadLeft);
    slot.axes[controller::kAxisDpadY] = pressed(controller::kButtonDpadUp) - pressed(controller::kButtonDpadDown);
}

void Controllers::Axis(int instanceId, int axis, float value) {
    Slot* slot = Find(instanceId);
    if (!slot || axis < 0 || axis >= controller::kAxisCount) return;
    slot->axes[static_cast<std::size_t>(axis)] = value;
}

void Controllers::ReleaseButtons(KeyStates& keys) {
    for (int joystick = 1; joystick <= kJoystickCount; ++joystick) {
        for (int button = 0; button < kJoystickButtonCount; ++button) SetButton(joystick, button, false, keys);
        // SetButton leaves the axes alone, so the d-pad axes are worked out again here.
        UpdateDpadAxes(slots_[static_cast<std::size_t>(joystick - 1)]);
    }
}

float Controllers::AxisValue(int joystick, int axis) const {
    if (axis < 0 || axis >= controller::kAxisCount || joystick < 0 || joystick > kJoystickCount) return 0;
    auto index = static_cast<std::size_t>(axis);
    if (joystick > 0) return slots_[static_cast<std::size_t>(joystick - 1)].axes[index];
    float strongest = 0;
    for (const Slot& slot : slots_) {
        // Magnitudes are compared but the sign is kept: 0.3 and -0.9 give -0.9. On a tie the lower
        // slot wins.
        if (std::abs(slot.axes[index]) > std::abs(strongest)) strongest = slot.axes[index];
    }
    return strongest;
}

std::vector<std::string> Controllers::Names() const {
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(slotsUsed_));
    for (int index = 0; index < slotsUsed_; ++index) names.push_back(slots_[static_cast<std::size_t>(index)].name);
    return names;
}

}  // namespace eng
