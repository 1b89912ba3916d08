#include "characters/camera/CameraShaker.h"

#include "engine/scene/Reflection.h"

namespace game {

COMPONENT(CameraShaker, Component) {
    FIELD(shakeMultiplier);
    FIELD(shakeTime);
}

}  // namespace game
