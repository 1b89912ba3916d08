#pragma once
#include <string>

#include "engine/input/KeyCode.h"

namespace eng {

enum class AxisSourceKind {
    KeyPair,       // positive key +1, negative key -1
    Button,        // one key: 1 while held; never smoothed
    JoystickAxis,  // a controller axis (ControllerLayout.h)
    MouseX,        // this frame's horizontal motion in pixels, right positive
    MouseY,        // this frame's vertical motion in pixels, up positive
    Wheel,         // this frame's wheel steps, up positive
};

/// One input feeding a named axis. Several sources may share a name; the
/// axis then reads the value of largest magnitude among them.
struct AxisSource {
    std::string name;
    AxisSourceKind kind = AxisSourceKind::KeyPair;
    KeyCode positive = KeyCode::None;
    KeyCode negative = KeyCode::None;
    KeyCode altPositive = KeyCode::None;
    KeyCode altNegative = KeyCode::None;
    int axis = 0;
    int joystick = 0;  // 1..8, or 0 for whichever is pushed furthest
    /// Stick values inside it read 0; outside it they are rescaled so that
    /// full deflection still reads 1.
    float deadZone = 0;
    float scale = 1;  // sign and factor
    bool invert = false;
    /// Keys only: 1 (or -1) in the frame the key went down, else 0.
    bool pulse = false;
    /// Moves towards the raw value at `sensitivity` units a real second and
    /// back to 0 at `gravity`; a reversal starts from 0. Not for Button sources.
    bool smooth = false;
    float gravity = 3;
    float sensitivity = 3;
    /// Multiplies by real frame time x 40 (1 at 40 frames a second), for a
    /// stick that turns the camera by a step each frame.
    bool frameScaled = false;
};

}  // namespace eng
