#pragma once
#include "engine/scene/Ref.h"
#include "missions/chain/ProtoMissionTrigger.h"

namespace game {

/// Counts its calls and passes the chain on from the needCalls-th call on;
/// the count is never reset.
class CounterTrigger : public ProtoMissionTrigger {
public:
    int callCount = 0;
    int needCalls = 2;
    Ref<ProtoMissionTrigger> activateMissionTrigger;

    void MakeAction() override;
};

}  // namespace game
