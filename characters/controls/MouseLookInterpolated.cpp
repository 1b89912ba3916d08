/*
 * Applies mouse movement to the object's local rotation each frame, in one of three ways chosen by
 * axes. Pitch accumulates in rotationY, so its limits apply to the running total, while yaw builds
 * on the object's current rotation.
 */
#include "characters/controls/MouseLookInterpolated.h"

#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/Time.h"

#include <glm/common.hpp>

namespace game {

COMPONENT(MouseLookInterpolated, Component) {
    FIELD(axes);
    FIELD(sensitivityX);
    FIELD(lastRotationX);
    FIELD(sensitivityY);
    FIELD(minimumY);
    FIELD(maximumY);
    FIELD(rotationY);
}

void MouseLookInterpolated::OnStart() {
    // Physics must not turn what the mouse turns.
    if (auto* body = object().GetComponent<Rigidbody>()) body->freezeRotation = true;
    CursorState cursor = Input::Cursor();
    cursor.visible = false;
    Input::SetCursor(cursor);
}

void MouseLookInterpolated::OnFrame() {
    switch (axes) {
        case RotationAxes::MouseX: SmoothYaw(); break;
        case RotationAxes::MouseXAndY: {
            const float yaw = object().localEulerAngles().y + Input::GetAxis("Mouse X") * sensitivityX;
            AccumulatePitch();
            // Negated because a positive rotationY looks up, while a positive x angle tilts down.
            object().SetLocalEulerAngles({-rotationY, yaw, 0});
            break;
        }
        case RotationAxes::MouseY:
            AccumulatePitch();
            object().SetLocalEulerAngles({-rotationY, object().localEulerAngles().y, 0});
            break;
    }
}

void MouseLookInterpolated::SmoothYaw() {
    const float target = Input::GetAxis("Mouse X") * sensitivityX;
    // Moves the step toward the target by the frame time as a share: at 0.02 s, a target of 10
    // raises a step of 0 to 0.2 degrees. The clamp keeps a frame longer than a second from
    // overshooting.
    lastRotationX = glm::mix(lastRotationX, target, glm::clamp(Time::delta, 0.0f, 1.0f));
    object().Rotate({0, lastRotationX, 0});
}

void MouseLookInterpolated::AccumulatePitch() {
    rotationY = glm::clamp(rotationY + Input::GetAxis("Mouse Y") * sensitivityY, minimumY, maximumY);
}

}  // namespace game
