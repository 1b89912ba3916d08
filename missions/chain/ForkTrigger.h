#pragma once
#include "engine/scene/Ref.h"
#include "missions/chain/ProtoMissionTrigger.h"

#include <vector>

namespace game {

/// Calls every trigger of its list, in order, each to its end before the next.
class ForkTrigger : public ProtoMissionTrigger {
public:
    std::vector<Ref<ProtoMissionTrigger>> activateMissionTrigger;

    void MakeAction() override;
};

}  // namespace game
