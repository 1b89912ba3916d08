#include "missions/chain/ForkTrigger.h"

#include "engine/scene/Reflection.h"

namespace game {

COMPONENT(ForkTrigger, ProtoMissionTrigger) { FIELD(activateMissionTrigger); }

void ForkTrigger::MakeAction() {
    // Copied: a link may change the list while the fork runs.
    auto links = activateMissionTrigger;
    for (auto& link : links)
        if (link) link->MakeAction();
}

}  // namespace game
