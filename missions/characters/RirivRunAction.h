#pragma once
#include "engine/scene/Ref.h"
#include "missions/chain/ProtoMissionTrigger.h"

namespace eng {
class NavMeshAgent;
}

namespace game {

/// A character who runs off to a place when called and is gone a while later.
class RirivRunAction : public ProtoMissionTrigger {
public:
    Ref<eng::NavMeshAgent> navAgent;
    Ref<Object> dest;
    float destroyTime = 5;  // seconds after the call
    Ref<ProtoMissionTrigger> activateMissionTrigger;

    void OnCreate() override;
    void MakeAction() override;
};

}  // namespace game
