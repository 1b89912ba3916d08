#include "characters/controls/VantarGamepad.h"

#include "engine/scene/Reflection.h"
#include "engine/ui/Canvas.h"

namespace game {

COMPONENT(VantarGamepad, Component) {
    FIELD(controlKeys);
    FIELD(screenElements);
    FIELD(aimButtonAimTexture);
    FIELD(aimButtonStabTexture);
    FIELD(elementCanvas);
    FIELD(cmToFullSpeed);
    FIELD(sensivity);
    FIELD(viewSensivity);
    FIELD(aimSensivity);
    FIELD(useGamepad);
    FIELD(inAiming);
    FIELD(inActionAiming);
    MESSAGE(SetLookSensivity);
    MESSAGE(SetAimSensivity);
    MESSAGE(SetAimButtonOffsetX);
    MESSAGE(SetAimButtonOffsetY);
    MESSAGE(LoadButtonRects);
    MESSAGE(SwitchToNextPlayer);
    MESSAGE(TryToDisaim);
    MESSAGE(LookByPlayerSight);
    // The team spawn of the level controller turns the camera through this
    // component, so it connects to the player before anyone else starts.
    START_ORDER(-100);
}

}  // namespace game
