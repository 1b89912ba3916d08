/*
 * MakeAction arms a timer, and OnFrame calls the link in the first frame past waitSeconds.
 */
#include "missions/chain/WaitAction.h"

#include "engine/scene/Reflection.h"

namespace game {

COMPONENT(WaitAction, ProtoMissionTrigger) {
    FIELD(waitSeconds);
    FIELD(activateMissionTrigger);
}

void WaitAction::MakeAction() {
    wTimer = Timer();
    wTimer.Reset();
    checkTimer = true;
}

void WaitAction::OnFrame() {
    if (!checkTimer || wTimer.Seconds() <= waitSeconds) return;
    // Cleared before the link runs, so a link that calls back here can start a new wait.
    checkTimer = false;
    if (activateMissionTrigger) activateMissionTrigger->MakeAction();
}

}  // namespace game
