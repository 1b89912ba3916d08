#include "characters/member/PlayerStateMachine.h"

#include "engine/scene/Reflection.h"

namespace game {

COMPONENT(PlayerStateMachine, Component) {
    FIELD(maxRunSpeed);
    FIELD(cameraMoveCurve);
    FIELD(triggerIsOn);
    FIELD(controlledByPlayer);
}

}  // namespace game
