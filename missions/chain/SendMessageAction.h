#pragma once
#include "engine/scene/Enum.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "missions/chain/ProtoMissionTrigger.h"

#include <string>

namespace game {

KV_ENUM(sendP, none, floatNum, intNum, bool_)

/// Passes the chain on first, then sends a by-name message, with an optional
/// value, to its receiver (found once by name when not set).
class SendMessageAction : public ProtoMissionTrigger {
public:
    Ref<Object> receiver;
    std::string receiverName;
    std::string message;
    sendP parameter = sendP::none;
    float digitalValue = 0;
    bool boolValue = false;
    Ref<ProtoMissionTrigger> activateMissionTrigger;

    void MakeAction() override;
};

}  // namespace game
