/*
 * Turns action messages into clip playback and a single call down the mission chain, with
 * actionIsDone as the lasting record that the call was made.
 */
#include "missions/actions/LeverAction.h"

#include "engine/animation/Animation.h"
#include "engine/scene/Reflection.h"
#include "missions/actions/DefaultClip.h"

namespace game {

COMPONENT(LeverAction, Component) {
    FIELD(activateMissionTrigger);
    FIELD(actionIsDone);
    MESSAGE(StartAni);
    MESSAGE(MakeAction);
    MESSAGE(CancelAction);
}

void LeverAction::OnCreate() { ani = GetComponent<Animation>(); }

void LeverAction::StartAni() { default_clip::Play(ani.Get()); }

void LeverAction::MakeAction() {
    // Without a trigger the flag stays false, so the lever is not spent.
    if (!activateMissionTrigger || actionIsDone) return;
    activateMissionTrigger->MakeAction();
    actionIsDone = true;
}

void LeverAction::CancelAction() { default_clip::SnapBack(ani.Get()); }

}  // namespace game
