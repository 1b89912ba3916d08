#pragma once
// What the window system reports, in the engine's own terms. The platform
// turns its events into these; tests and the test driver push them directly.
#include <glm/vec2.hpp>

#include <cstdint>
#include <string>

#include "engine/input/KeyCode.h"

namespace eng {

enum class InputEventType {
    KeyDown,
    KeyUp,
    MouseMove,
    MouseButtonDown,
    MouseButtonUp,
    MouseWheel,
    TouchBegan,
    TouchMoved,
    TouchEnded,
    TouchCancelled,
    ControllerAdded,
    ControllerRemoved,
    ControllerButtonDown,
    ControllerButtonUp,
    ControllerAxis,
    FocusLost,
    FocusGained,
};

/// One reported change. Positions are in pixels from the bottom-left corner of
/// the screen; only the fields of its type are meaningful.
struct InputEvent {
    InputEventType type = InputEventType::FocusGained;
    KeyCode key = KeyCode::None;  // key events
    int button = 0;               // mouse button 0..6, controller button (ControllerLayout.h)
    glm::vec2 position{0};        // mouse and touch
    glm::vec2 delta{0};           // mouse motion (up positive), wheel steps (up positive)
    std::int64_t finger = 0;      // the device's id for a touch; any value, unique while down
    int controller = 0;           // the device's instance id of a controller
    int axis = 0;                 // controller axis number (ControllerLayout.h)
    float value = 0;              // controller axis value
    std::string name;             // name of an added controller

    static InputEvent KeyDown(KeyCode key) { return {.type = InputEventType::KeyDown, .key = key}; }
    static InputEvent KeyUp(KeyCode key) { return {.type = InputEventType::KeyUp, .key = key}; }
    static InputEvent MouseMove(glm::vec2 position, glm::vec2 delta) {
        return {.type = InputEventType::MouseMove, .position = position, .delta = delta};
    }
    static InputEvent MouseButton(int button, bool down) {
        return {.type = down ? InputEventType::MouseButtonDown : InputEventType::MouseButtonUp, .button = button};
    }
    static InputEvent Wheel(glm::vec2 steps) { return {.type = InputEventType::MouseWheel, .delta = steps}; }
    static InputEvent Touch(InputEventType phase, std::int64_t finger, glm::vec2 position) {
        return {.type = phase, .position = position, .finger = finger};
    }
    static InputEvent ControllerAdded(int controller, std::string name) {
        return {.type = InputEventType::ControllerAdded, .controller = controller, .name = std::move(name)};
    }
    static InputEvent ControllerRemoved(int controller) {
        return {.type = InputEventType::ControllerRemoved, .controller = controller};
    }
    static InputEvent ControllerButton(int controller, int button, bool down) {
        return {.type = down ? InputEventType::ControllerButtonDown : InputEventType::ControllerButtonUp,
                .button = button,
                .controller = controller};
    }
    static InputEvent ControllerAxis(int controller, int axis, float value) {
        return {.type = InputEventType::ControllerAxis, .controller = controller, .axis = axis, .value = value};
    }
    static InputEvent Focus(bool gained) {
        return {.type = gained ? InputEventType::FocusGained : InputEventType::FocusLost};
    }
};

}  // namespace eng
