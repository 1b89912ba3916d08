/*
 * OnLateFrame records the head's rotation until MakeAction sets trackHead; after that it calls
 * HeadTracking::Track with that record and the target found at creation.
 */
#include "missions/characters/VantarCharAction.h"

#include "engine/animation/Animation.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/Time.h"
#include "missions/characters/HeadTracking.h"

namespace game {

COMPONENT(VantarCharAction, ProtoMissionTrigger) {
    FIELD(trackHead);
    FIELD(activateMissionTrigger);
    FIELD(head);
    MESSAGE(MakeAction);
}

void VantarCharAction::OnCreate() {
    thisAni = object().GetComponentInChildren<eng::Animation>();
    headTarget = HeadTracking::FindTarget();
    // trackHead is also a field and may be set from the start; then this is the one reading taken
    // here before tracking begins.
    if (head) lastHeadRotation = head->rotation();
}

void VantarCharAction::MakeAction() {
    if (activateMissionTrigger) activateMissionTrigger->MakeAction();
    trackHead = true;
}

void VantarCharAction::OnLateFrame() {
    if (!trackHead) {
        // Until called the head is the animation's; the turn starts from there.
        if (head) lastHeadRotation = head->rotation();
        return;
    }
    HeadTracking::Track(object(), head, headTarget, lastHeadRotation, headAngle, HeadTracking::kCrew, Time::delta);
}

}  // namespace game
