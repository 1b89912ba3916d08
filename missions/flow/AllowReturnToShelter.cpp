/*
 * Passes one flag to the in-game interface, at scene start and again on each chain call, which
 * then moves on to the next trigger.
 */
#include "missions/flow/AllowReturnToShelter.h"

#include "engine/scene/Reflection.h"
#include "level/gui/InGameGUI.h"
#include "missions/flow/FlowLinks.h"

namespace game {

COMPONENT(AllowReturnToShelter, ProtoMissionTrigger) {
    FIELD(allowReturnToShelter);
    FIELD(activateMissionTrigger);
}

void AllowReturnToShelter::Apply() {
    if (InGameGUI* gui = SceneGui()) gui->AllowReturnToShelter(allowReturnToShelter);
}

// Goes through Apply and not MakeAction, so starting the scene does not set off the chain.
void AllowReturnToShelter::OnStart() { Apply(); }

void AllowReturnToShelter::MakeAction() {
    Apply();
    if (activateMissionTrigger) activateMissionTrigger->MakeAction();
}

}  // namespace game
