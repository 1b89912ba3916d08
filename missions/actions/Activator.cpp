/*
 * Switches two lists of objects when triggered or called, then passes the action on.
 */
#include "missions/actions/Activator.h"

#include "engine/scene/Reflection.h"

namespace game {

COMPONENT(Activator, ProtoMissionTrigger) {
    FIELD(toActivate);
    FIELD(toDeactivate);
    FIELD(deactivateAfterAction);
    FIELD(activateMissionTrigger);
    MESSAGE(Activate);
}

void Activator::OnTriggerEnter(Collider* /*other*/) { MakeAction(); }

void Activator::MakeAction() {
    for (auto& target : toActivate)
        if (target) target->SetActive(true);
    // Runs second, so an object in both lists ends up off.
    for (auto& target : toDeactivate)
        if (target) target->SetActive(false);
    if (activateMissionTrigger) activateMissionTrigger->MakeAction();
    // With the flag cleared, this switches the object on.
    object().SetActive(!deactivateAfterAction);
}

}  // namespace game
