#include "characters/member/MotorMotionInput.h"

#include "engine/scene/Reflection.h"

namespace game {

COMPONENT(MotorMotionInput, Component) {
    FIELD(autoRotate);
    FIELD(maxRotationSpeed);
    FIELD(levelLayer);
    FIELD(cameraPosition);
    FIELD(cameraDistance);
    FIELD(defaultCameraOffset);
    FIELD(camSpeed);
    FIELD(floatingDist);
    FIELD(nearDist);
    FIELD(aimDist);
    FIELD(wallDist);
    FIELD(springZoom);
    FIELD(springZoomSpeed);
    FIELD(inverse);
}

}  // namespace game
