/*
 * Registers the four chain operations as messages, so they can be called by name.
 */
#include "missions/chain/ProtoMissionTrigger.h"

#include "engine/scene/Reflection.h"

namespace game {

COMPONENT(ProtoMissionTrigger, Component) {
    MESSAGE(MakeAction);
    MESSAGE(EndAction);
    MESSAGE(Skip);
    MESSAGE(RevertAction);
}

}  // namespace game
