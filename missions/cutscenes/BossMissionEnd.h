#pragma once
#include "engine/scene/Ref.h"
#include "missions/chain/ProtoMissionTrigger.h"

#include <string>

namespace game {

/// A chain link that plays a film and then, a moment later, calls its own
/// next link.
class BossMissionEnd : public ProtoMissionTrigger {
public:
    static constexpr float kChainDelay = 0.2f;  // seconds after the film

    std::string cutsceneName;
    Ref<ProtoMissionTrigger> activateMissionTrigger;

    void MakeAction() override;
    virtual void LL();
};

}  // namespace game
