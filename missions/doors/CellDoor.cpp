/*
 * Plays the open or close clip on the door's animation and, in the same call, switches the
 * navigation obstacles without waiting for the clip to finish. Power coming on opens the door.
 */
#include "missions/doors/CellDoor.h"

#include "engine/animation/Animation.h"
#include "engine/scene/Reflection.h"
#include "missions/doors/Doorway.h"

namespace game {

COMPONENT(CellDoor, Component) {
    FIELD(destinationSector);
    MESSAGE(OpenDoor);
    MESSAGE(CloseDoor);
    MESSAGE(TurnPowerOn);
    MESSAGE(TurnPowerOff);
}

void CellDoor::OnStart() { thisAnimation = object().GetComponentInChildren<Animation>(true); }

void CellDoor::OpenDoor() {
    Play(kOpenClip);
    BarDoorway(object(), false);
}

void CellDoor::CloseDoor() {
    Play(kCloseClip);
    BarDoorway(object(), true);
}

void CellDoor::TurnPowerOn() { OpenDoor(); }

void CellDoor::TurnPowerOff() {}

void CellDoor::Play(const char* clip) {
    // A message may come before the start step.
    if (!thisAnimation) thisAnimation = object().GetComponentInChildren<Animation>(true);
    // Without an animation the clip is skipped, yet the callers still switch the obstacles.
    if (thisAnimation) thisAnimation->CrossFade(clip, kFade);
}

}  // namespace game
