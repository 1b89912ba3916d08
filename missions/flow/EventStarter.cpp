/*
 * Shows a translated banner and turns objective mode on or off, as eventType decides. Both go
 * through static calls, so no interface or controller is looked up here. Either way the object
 * ends up inactive.
 */
#include "missions/flow/EventStarter.h"

#include "engine/scene/Reflection.h"
#include "level/gui/InGameGUI.h"
#include "level/runtime/LevelControl.h"
#include "level/text/GetTranslate.h"

namespace game {

COMPONENT(EventStarter, ProtoMissionTrigger) {
    FIELD(eventCodename);
    FIELD(eventEndname);
    FIELD(eventType);
    FIELD(activateMissionTrigger);
}

void EventStarter::MakeAction() {
    if (eventType == evType::endEvent)
        EndEvent();
    else
        StartEvent();
}

void EventStarter::StartEvent() {
    InGameGUI::MakeWaveMessage(GetTranslate::ByCode(eventCodename), kBannerType);
    // Objective mode is already on when the next trigger runs, so the chain can count on it.
    LevelControl::TurnObjectiveMode(true);
    if (activateMissionTrigger) activateMissionTrigger->MakeAction();
    object().SetActive(false);
}

void EventStarter::EndEvent() {
    InGameGUI::MakeWaveMessage(GetTranslate::ByCode(eventEndname), kBannerType);
    LevelControl::TurnObjectiveMode(false);
    object().SetActive(false);
}

}  // namespace game
