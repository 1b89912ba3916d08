/*
 * Each frame the two movement axes shift the cursor picture's object from where it already stands,
 * so movement adds up; without a picture nothing happens.
 */
#include "level/gui/JoystickCursor.h"

#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/Image.h"

namespace game {

COMPONENT(JoystickCursor, Component) { FIELD(curImage); }

void JoystickCursor::OnFrame() {
    if (!curImage) return;
    Object& cursor = curImage->object();
    const Vec3 step{kPixelsPerFrame * Input::GetAxis("Horizontal"), kPixelsPerFrame * Input::GetAxis("Vertical"), 0};
    cursor.SetPosition(cursor.position() + step);
}

}  // namespace game
