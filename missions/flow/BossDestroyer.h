#pragma once
#include "engine/scene/Ref.h"
#include "missions/chain/ProtoMissionTrigger.h"

namespace game {

/// Ends a boss fight: hides the boss bar and removes the sector's enemies.
class BossDestroyer : public ProtoMissionTrigger {
public:
    Ref<ProtoMissionTrigger> activateMissionTrigger;

    void MakeAction() override;
};

}  // namespace game
