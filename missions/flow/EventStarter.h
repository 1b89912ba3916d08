#pragma once
#include "engine/scene/Enum.h"
#include "engine/scene/Ref.h"
#include "level/common/Game.h"
#include "missions/chain/ProtoMissionTrigger.h"

#include <string>

namespace game {

KV_ENUM(evType, startEvent, endEvent)

/// Opens or closes a timed trial: a banner, and the level's objective mode
/// switched on or off. Only the start passes the chain on.
class EventStarter : public ProtoMissionTrigger {
public:
    /// The banner animation of the next wave.
    static constexpr int kBannerType = 0;

    std::string eventCodename = "TRIALSTART";
    std::string eventEndname = "TRIALCOMPLETED";
    evType eventType = evType::startEvent;
    Ref<ProtoMissionTrigger> activateMissionTrigger;

    void MakeAction() override;
    virtual void StartEvent();
    virtual void EndEvent();
};

}  // namespace game
