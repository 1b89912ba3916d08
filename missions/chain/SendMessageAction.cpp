/*
 * Runs the next chain link, then resolves the receiver and sends it the message with the value
 * that parameter selects.
 */
#include "missions/chain/SendMessageAction.h"

#include "engine/core/Log.h"
#include "engine/core/Maths.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/World.h"

namespace game {

COMPONENT(SendMessageAction, ProtoMissionTrigger) {
    FIELD(receiver);
    FIELD(receiverName);
    FIELD(message);
    FIELD(parameter);
    FIELD(digitalValue);
    FIELD(boolValue);
    FIELD(activateMissionTrigger);
}

void SendMessageAction::MakeAction() {
    // Called before the receiver is looked up, so the chain goes on even when none is found.
    if (activateMissionTrigger) activateMissionTrigger->MakeAction();
    // A found object is kept for later calls; a failed search is repeated at the next call.
    if (!receiver) receiver = Find(receiverName);
    if (!receiver) {
        Log::Info("reciever is not found");
        return;
    }
    switch (parameter) {
        case sendP::none: receiver->SendMessage(message, {}, true); break;
        case sendP::floatNum: receiver->SendMessage(message, digitalValue, true); break;
        // Integers come from digitalValue too, rounded: 2.7 is sent as 3.
        case sendP::intNum: receiver->SendMessage(message, math::RoundToInt(digitalValue), true); break;
        case sendP::bool_: receiver->SendMessage(message, boolValue, true); break;
    }
}

}  // namespace game
