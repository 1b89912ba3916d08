#pragma once
#include "engine/scene/Ref.h"
#include "missions/chain/ProtoMissionTrigger.h"

#include <vector>

namespace eng {
class Collider;
}

namespace game {

/// A chain link (or a volume) that switches objects on and off, then calls
/// its chain; one-shot unless deactivateAfterAction is cleared. It is also
/// the receiver a wall button's "Activate" needs.
class Activator : public ProtoMissionTrigger {
public:
    std::vector<Ref<Object>> toActivate;
    std::vector<Ref<Object>> toDeactivate;
    bool deactivateAfterAction = true;
    Ref<ProtoMissionTrigger> activateMissionTrigger;

    void OnTriggerEnter(Collider* other) override;
    void MakeAction() override;
    void Activate() { MakeAction(); }
};

}  // namespace game
