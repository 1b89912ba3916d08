/*
 * Starts the walk clip, schedules Stay for the moment it ends, and calls the next link at once, so
 * the chain does not wait for the walk.
 */
#include "missions/characters/MattAction.h"

#include "engine/animation/Animation.h"
#include "engine/scene/Reflection.h"

namespace game {

COMPONENT(MattAction, ProtoMissionTrigger) {
    FIELD(walkAnimation);
    FIELD(stayAnimation);
    FIELD(thisAni);
    FIELD(activateMissionTrigger);
    MESSAGE(MakeAction);
    MESSAGE(Stay);
}

void MattAction::OnCreate() {
    if (!thisAni) thisAni = object().GetComponentInChildren<eng::Animation>();
}

void MattAction::MakeAction() {
    if (thisAni && walkAnimation) thisAni->Play(walkAnimation->name);
    // Without a walk clip the delay is 0, and the character goes to his standing clip with no
    // walk.
    CallAfter(walkAnimation ? walkAnimation->length : 0, ACTION(Stay));
    if (activateMissionTrigger) activateMissionTrigger->MakeAction();
}

void MattAction::Stay() {
    if (thisAni && stayAnimation) thisAni->CrossFade(stayAnimation->name, kStayFade);
}

}  // namespace game
