/*
 * Holds a chain back until enough calls have come: with needCalls 2, the first only counts and the
 * second passes.
 */
#include "missions/chain/CounterTrigger.h"

#include "engine/scene/Reflection.h"

namespace game {

COMPONENT(CounterTrigger, ProtoMissionTrigger) {
    FIELD(callCount);
    FIELD(needCalls);
    FIELD(activateMissionTrigger);
}

void CounterTrigger::MakeAction() {
    ++callCount;
    if (activateMissionTrigger && callCount >= needCalls) activateMissionTrigger->MakeAction();
}

}  // namespace game
