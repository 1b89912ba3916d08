/*
 * Lists the members that scene data can fill; both key codes rely on KeyCodeField.h for reading.
 */
#include "characters/controls/ControlMapping.h"

#include "characters/controls/KeyCodeField.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/RectTransform.h"

namespace game {

RECORD(ControlMapping) {
    FIELD(keyboardKey);
    FIELD(joystickKey);
    FIELD(buttonRect);
    FIELD(buttonAxis);
}

}  // namespace game
