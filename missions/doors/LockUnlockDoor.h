#pragma once
#include "engine/scene/Ref.h"
#include "missions/chain/ProtoMissionTrigger.h"

#include <vector>

namespace game {

class DoorLocker;

/// Unlocks one list of door lockers and locks another, once: anything that
/// walks into it or a chain sets it off. A switch that is let go reverts it.
class LockUnlockDoor : public ProtoMissionTrigger {
public:
    std::vector<Ref<DoorLocker>> toUnlock;
    std::vector<Ref<DoorLocker>> toLock;
    Ref<ProtoMissionTrigger> activateMissionTrigger;

    void OnTriggerEnter(Collider* other) override;
    void MakeAction() override;
    /// Puts the locks back as they were; the chain is not called again.
    void RevertAction() override;

private:
    /// Forward: unlocks toUnlock, then locks toLock; backward the reverse.
    void Apply(bool forward);
};

}  // namespace game
