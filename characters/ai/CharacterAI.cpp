#include "characters/ai/CharacterAI.h"

#include "engine/scene/Reflection.h"

namespace game {

COMPONENT(CharacterAI, Component) {
    FIELD(maxDistanceRange);
    FIELD(minDistanceRange);
    FIELD(walkSpeed);
    FIELD(runSpeed);
    FIELD(viewDistance);
    FIELD(botDamageMult);
    FIELD(botDamageRecMult);
    FIELD(healAction);
    FIELD(meleeLevel);
    FIELD(botId);
    FIELD(selectable);
    FIELD(showDebugTarget);
    FIELD(debugTarget);
    MESSAGE(PlayerNeedHelp);
}

}  // namespace game
