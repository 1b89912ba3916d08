/*
 * Counts held switches and turns that count into chain calls. AddSwitch and CancelAction only keep
 * the slots and the count; OnFrame compares the count with switchNeeded and calls ActivateMT or
 * RevertMT. actionDone stops a second firing until a revert clears it.
 */
#include "missions/actions/MultipleSwitchTrigger.h"

#include "engine/scene/Reflection.h"
#include "missions/actions/UniversalActionTrigger.h"

namespace game {

COMPONENT(MultipleSwitchTrigger, ProtoMissionTrigger) {
    FIELD(switchNeeded);
    FIELD(holdSimultaniously);
    FIELD(canRevertAction);
    FIELD(activateMissionTrigger);
    FIELD(switchActivated);
    FIELD(actionDone);
    MESSAGE(AddSwitch);
    MESSAGE(CancelAction);
    MESSAGE(ActivateMT);
    MESSAGE(RevertMT);
}

void MultipleSwitchTrigger::OnCreate() { switchArray.assign(std::max(switchNeeded, 0), {}); }

void MultipleSwitchTrigger::AddSwitch(Component* point) {
    auto* trigger = dynamic_cast<UniversalActionTrigger*>(point);
    for (auto& slot : switchArray) {
        if (slot) continue;
        slot = trigger;
        break;
    }
    ++switchActivated;
}

void MultipleSwitchTrigger::CancelAction(Component* point) {
    // Slots are matched by owning object, so any component of the switch's object can stand for
    // it.
    Object* owner = point ? point->GetObject() : nullptr;
    for (auto& slot : switchArray) {
        if (!slot || &slot->object() != owner) continue;
        slot = nullptr;
        break;
    }
    --switchActivated;
}

void MultipleSwitchTrigger::OnFrame() {
    // With switchNeeded 2, the second AddSwitch makes 2 == 2 and the next frame fires. If
    // canRevertAction is set, one cancel then gives 1 < 2, and RevertMT clears actionDone so the
    // pair can fire again.
    if (switchActivated == switchNeeded && !actionDone) ActivateMT();
    if (actionDone && canRevertAction && switchActivated < switchNeeded) RevertMT();
}

void MultipleSwitchTrigger::ActivateMT() {
    // Switches are let go only when no revert is possible, since a revert depends on them staying
    // counted.
    if (holdSimultaniously && !canRevertAction) {
        // Each cancel comes back here through the switch's cancel message and
        // empties its slot, so the slots are read one by one, not iterated.
        for (size_t i = 0; i < switchArray.size(); ++i) {
            UniversalActionTrigger* point = switchArray[i].Get();
            if (!point) continue;
            point->object().SetActive(false);
            point->CancelCurrAction();
        }
    }
    if (activateMissionTrigger) activateMissionTrigger->MakeAction();
    actionDone = true;
}

void MultipleSwitchTrigger::RevertMT() {
    if (activateMissionTrigger) activateMissionTrigger->RevertAction();
    actionDone = false;
}

}  // namespace game
