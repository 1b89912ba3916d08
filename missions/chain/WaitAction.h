#pragma once
#include "engine/scene/Ref.h"
#include "level/common/Timer.h"
#include "missions/chain/ProtoMissionTrigger.h"

namespace game {

/// Passes the chain on after a pause. Another call during the pause starts it anew.
class WaitAction : public ProtoMissionTrigger {
public:
    float waitSeconds = 1;
    Ref<ProtoMissionTrigger> activateMissionTrigger;

    void MakeAction() override;

protected:
    void OnFrame() override;

private:
    Timer wTimer;
    bool checkTimer = false;
};

}  // namespace game
