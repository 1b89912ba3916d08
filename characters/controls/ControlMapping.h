#pragma once
#include "engine/input/KeyCode.h"
#include "engine/scene/Ref.h"
#include "level/common/Game.h"

#include <string>

namespace eng {
class RectTransform;
}

namespace game {

/// One control of the player: the key or input axis it is read from and the
/// place it takes on the touch screen. A control with an axis name is read
/// from that axis and its joystick key is ignored.
struct ControlMapping {
    /// Read only by the old on-screen joystick.
    KeyCode keyboardKey = KeyCode::None;
    KeyCode joystickKey = KeyCode::None;
    Ref<RectTransform> buttonRect;
    std::string buttonAxis;
};

}  // namespace game
