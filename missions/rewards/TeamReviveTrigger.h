#pragma once
#include "engine/scene/Ref.h"
#include "missions/chain/ProtoMissionTrigger.h"

namespace eng {
class Collider;
}

namespace game {

/// Regroups the team at the controlled member and brings every fallen
/// member back at once (a checkpoint before a set piece); once.
class TeamReviveTrigger : public ProtoMissionTrigger {
public:
    static constexpr float kGatherDistance = 3;  // metres; nearer members stay where they are
    static constexpr float kScatter = 0.1f;      // metres of random spread along x and z
    static constexpr float kLift = 0.2f;         // metres above the controlled member's feet

    Ref<ProtoMissionTrigger> activateMissionTrigger;

    void OnTriggerEnter(Collider* other) override;
    void MakeAction() override;
};

}  // namespace game
