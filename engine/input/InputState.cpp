/*
 * Turns the events queued by Push into the state the game reads during a frame. BeginFrame clears
 * the per-frame values, applies the events in the order they came, then publishes the touches and
 * updates the axes. Key, touch and controller details are passed on to their own members; mouse,
 * focus and last device are kept here.
 */
#include "engine/input/InputState.h"

#include <cmath>

#include "engine/core/Log.h"

namespace eng {

void InputState::BeginFrame(float realDeltaSeconds) {
    keys_.BeginFrame();
    touches_.BeginFrame();
    mouseDelta_ = glm::vec2(0);
    mouseWheel_ = glm::vec2(0);
    // Swap first: nothing pushed while applying may sneak into this frame.
    std::vector<InputEvent> events;
    events.swap(queue_);
    for (const InputEvent& event : events) Apply(event);
    touches_.Publish(realDeltaSeconds);
    // Comes last, so what the axes read from this object already includes this frame's events.
    axes_.Update(*this, realDeltaSeconds);
}

void InputState::Apply(const InputEvent& event) {
    using Type = InputEventType;
    NoteDevice(event);
    switch (event.type) {
        case Type::KeyDown: keys_.Press(event.key); break;
        case Type::KeyUp: keys_.Release(event.key); break;
        case Type::MouseMove:
            mousePosition_ = event.position;
            // Motion adds up while the position takes the latest value: moves of 3 and 4 pixels in
            // one frame give a delta of 7.
            mouseDelta_ += event.delta;
            break;
        case Type::MouseButtonDown: keys_.Press(MouseButtonKey(event.button)); break;
        case Type::MouseButtonUp: keys_.Release(MouseButtonKey(event.button)); break;
        case Type::MouseWheel: mouseWheel_ += event.delta; break;
        case Type::TouchBegan: touches_.Began(event.finger, event.position); break;
        case Type::TouchMoved: touches_.Moved(event.finger, event.position); break;
        case Type::TouchEnded: touches_.Ended(event.finger, event.position, TouchPhase::Ended); break;
        case Type::TouchCancelled: touches_.Ended(event.finger, event.position, TouchPhase::Cancelled); break;
        case Type::ControllerAdded: controllers_.Added(event.controller, event.name); break;
        // Takes keys_ because unplugging also releases the buttons still held.
        case Type::ControllerRemoved: controllers_.Removed(event.controller, keys_); break;
        case Type::ControllerButtonDown: controllers_.Button(event.controller, event.button, true, keys_); break;
        case Type::ControllerButtonUp: controllers_.Button(event.controller, event.button, false, keys_); break;
        case Type::ControllerAxis: controllers_.Axis(event.controller, event.axis, event.value); break;
        case Type::FocusLost: LoseFocus(); break;
        case Type::FocusGained: focused_ = true; break;
    }
}

void InputState::NoteDevice(const InputEvent& event) {
    using Type = InputEventType;
    switch (event.type) {
        case Type::KeyDown:
        case Type::MouseMove:
        case Type::MouseButtonDown:
        case Type::MouseWheel: lastDevice_ = InputDevice::KeyboardMouse; break;
        case Type::TouchBegan:
        case Type::TouchMoved: lastDevice_ = InputDevice::Touch; break;
        case Type::ControllerButtonDown: lastDevice_ = InputDevice::Gamepad; break;
        case Type::ControllerAxis:
            // The sign does not matter, so -0.6 counts as use; exactly 0.5 does not.
            if (std::abs(event.value) > kLiveAxis) lastDevice_ = InputDevice::Gamepad;
            break;
        default: break;  // releases and plugs follow whatever was used
    }
}

// Keys let go while the window is away would never report their release.
void InputState::LoseFocus() {
    focused_ = false;
    // The controllers need their own release. With keys_.ReleaseAll alone their held flags would
    // stay set, and SetButton would ignore the next press of such a button as a repeat.
    controllers_.ReleaseButtons(keys_);
    keys_.ReleaseAll();
    touches_.CancelAll();
}

const Touch& InputState::GetTouch(int index) const {
    // Static, so the reference returned for a bad index stays valid after the call.
    static const Touch kNoTouch{};
    if (index < 0 || index >= TouchCount()) {
        Log::Error("Input: touch {} asked for, but {} touches are down", index, TouchCount());
        return kNoTouch;
    }
    return touches_.Touches()[static_cast<std::size_t>(index)];
}

KeyCode InputState::NamedKey(std::string_view name) const {
    std::optional<KeyCode> code = FindKey(name);
    // emplace reports true just for the first insertion, so a name asked for each frame is logged
    // once. The set holds names as written, so another spelling of an unknown key is logged
    // separately.
    if (!code && unknownKeyNames_.emplace(name).second) Log::Error("Input: no key is named '{}'", name);
    return code.value_or(KeyCode::None);
}

}  // namespace eng
