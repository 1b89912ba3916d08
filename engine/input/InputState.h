#pragma once
#include <glm/vec2.hpp>

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/input/Axes.h"
#include "engine/input/Controllers.h"
#include "engine/input/CursorState.h"
#include "engine/input/InputEvent.h"
#include "engine/input/KeyStates.h"
#include "engine/input/TouchTracker.h"

namespace eng {

/// The kind of device the player used last: what on-screen help and
/// pointers should be drawn for.
enum class InputDevice { KeyboardMouse, Gamepad, Touch };

/// Everything the game reads of its input devices, rebuilt once a frame from
/// the events pushed since the frame before. Reading never changes it.
class InputState {
public:
    void Push(InputEvent event) { queue_.push_back(std::move(event)); }
    /// Applies the queued events and updates the axes.
    void BeginFrame(float realDeltaSeconds);

    bool GetKey(KeyCode code) const { return keys_.Held(code); }
    bool GetKeyDown(KeyCode code) const { return keys_.WentDown(code); }
    bool GetKeyUp(KeyCode code) const { return keys_.WentUp(code); }
    /// By name ("space", "joystick button 0"); an unknown name logs an error once.
    bool GetKey(std::string_view name) const { return GetKey(NamedKey(name)); }
    bool GetKeyDown(std::string_view name) const { return GetKeyDown(NamedKey(name)); }
    bool GetKeyUp(std::string_view name) const { return GetKeyUp(NamedKey(name)); }

    /// Pixels from the bottom-left corner of the screen.
    glm::vec2 MousePosition() const { return mousePosition_; }
    /// This frame's motion in pixels, up positive, unclamped.
    glm::vec2 MouseDelta() const { return mouseDelta_; }
    /// This frame's wheel steps, up (away from the player) positive.
    glm::vec2 MouseWheel() const { return mouseWheel_; }

    int TouchCount() const { return static_cast<int>(touches_.Touches().size()); }
    /// The i-th touch of this frame in the order the fingers went down.
    const Touch& GetTouch(int index) const;
    const std::vector<Touch>& Touches() const { return touches_.Touches(); }

    /// See Controllers::Names: empty strings stand for unplugged slots.
    std::vector<std::string> JoystickNames() const { return controllers_.Names(); }
    float JoystickAxis(int joystick, int axis) const { return controllers_.AxisValue(joystick, axis); }

    void ConfigureAxes(std::vector<AxisSource> sources) { axes_.Configure(std::move(sources)); }
    float GetAxis(std::string_view name) const { return axes_.Value(name); }
    float GetAxisRaw(std::string_view name) const { return axes_.RawValue(name); }
    bool GetButton(std::string_view name) const { return axes_.Held(*this, name); }
    bool GetButtonDown(std::string_view name) const { return axes_.WentDown(*this, name); }
    bool GetButtonUp(std::string_view name) const { return axes_.WentUp(*this, name); }

    /// False from a focus-lost event until focus comes back; the cursor must
    /// then be free and visible whatever Cursor() asks for.
    bool HasFocus() const { return focused_; }
    const CursorState& Cursor() const { return cursor_; }
    void SetCursor(CursorState cursor) { cursor_ = cursor; }

    /// Keys and the mouse until another device is used; a stick or trigger
    /// counts only when pushed past kLiveAxis, so resting drift never does.
    InputDevice LastDevice() const { return lastDevice_; }
    static constexpr float kLiveAxis = 0.5f;

private:
    void Apply(const InputEvent& event);
    void NoteDevice(const InputEvent& event);
    void LoseFocus();
    KeyCode NamedKey(std::string_view name) const;

    std::vector<InputEvent> queue_;
    KeyStates keys_;
    TouchTracker touches_;
    Controllers controllers_;
    Axes axes_;
    glm::vec2 mousePosition_{0};
    glm::vec2 mouseDelta_{0};
    glm::vec2 mouseWheel_{0};
    bool focused_ = true;
    InputDevice lastDevice_ = InputDevice::KeyboardMouse;
    CursorState cursor_;
    mutable std::unordered_set<std::string> unknownKeyNames_;
};

}  // namespace eng
