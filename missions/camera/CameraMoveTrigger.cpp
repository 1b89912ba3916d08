#include "missions/camera/CameraMoveTrigger.h"

#include "characters/member/PlayerStateMachine.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/World.h"
#include "level/gui/InGameGUI.h"
#include "level/gui/notes/NoteHelper.h"
#include "level/runtime/LevelControl.h"

namespace game {

COMPONENT(CameraMoveTrigger, ProtoMissionTrigger) {
    FIELD(destinationObj);
    FIELD(moveTime);
    FIELD(holdTime);
    FIELD(canSkip);
    FIELD(activationDelay);
    FIELD(messageCode);
    FIELD(activateMissionTrigger);
}

namespace {

InGameGUI* Gui() {
    if (InGameGUI* gui = LevelControl::gameGui.get().Get()) return gui;
    Object* global = Find("_global");
    return global ? global->GetComponent<InGameGUI>() : nullptr;
}

}  // namespace

void CameraMoveTrigger::OnCreate() {
    skipTimer.Reset();
    overallTime = 2 * moveTime + holdTime;
    if (!destinationObj)
        Log::Warning("{}: the camera move has no destinationObj; it gives the camera straight back", object().Path());
}

void CameraMoveTrigger::OnFrame() {
    if (!needToSkip || skipTimer.Seconds() <= overallTime) return;
    needToSkip = false;
    if (InGameGUI* gui = Gui()) gui->HideSkipButton();
}

void CameraMoveTrigger::OnTriggerEnter(Collider* other) {
    // The move shows the player a place: only the member under control sets
    // it off. A bot strolling through first would spend it while the player
    // stands elsewhere.
    if (!other) return;
    auto* machine = other->object().root()->GetComponent<PlayerStateMachine>();
    if (!machine || !machine->controlledByPlayer) return;
    StartMove();
    // Later contacts are ignored; a chain can still start the move again.
    if (auto* own = GetComponent<Collider>()) own->SetEnabled(false);
}

void CameraMoveTrigger::MakeAction() { ManualMove(); }

void CameraMoveTrigger::ManualMove() { StartMove(); }

void CameraMoveTrigger::StartMove() {
    if (canSkip) {
        // The skip button calls the first chain link on this object: the move itself.
        if (InGameGUI* gui = Gui()) gui->SetSkipCutsceneButton(GetComponent<ProtoMissionTrigger>());
        skipTimer.Reset();
        needToSkip = true;
    }
    PlayerStateMachine::MoveCameraTo(destinationObj.Get(), moveTime, holdTime);
    if (activateMissionTrigger && !actionWasDone) {
        if (activationDelay >= kMinActivationDelay) {
            CallAfter(activationDelay, ACTION(DelayedActivation));
        } else {
            activateMissionTrigger->MakeAction();
        }
        actionWasDone = true;
    }
    if (!messageCode.empty()) CallAfter(2 * moveTime + holdTime, ACTION(Note));
}

void CameraMoveTrigger::Skip() {
    PlayerStateMachine::ForceCameraBack();
    needToSkip = false;
    CallChainOnce();
}

void CameraMoveTrigger::CallChainOnce() {
    if (!activateMissionTrigger || actionWasDone) return;
    activateMissionTrigger->MakeAction();
    actionWasDone = true;
}

void CameraMoveTrigger::DelayedActivation() {
    if (activateMissionTrigger) activateMissionTrigger->MakeAction();
}

void CameraMoveTrigger::Note() { NoteHelper::AddSMS(messageCode); }

}  // namespace game
