/*
 * Plays the door clips, bars or clears the doorway with them, and can lend the view to the door's
 * own camera. Opening starts the show, which suspends the player's control and swaps the two
 * cameras. From then on OnFrame polls the timer until the time is up and CheckCamera hands
 * everything back. The showingCamera flag links the two halves, so frames without a show do no
 * work.
 */
#include "missions/doors/SectorDoor.h"

#include "characters/member/PlayerStateMachine.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationState.h"
#include "engine/core/Log.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/World.h"
#include "missions/doors/Doorway.h"

namespace game {

COMPONENT(SectorDoor, Component) {
    FIELD(doorCamera);
    FIELD(playerCamera);
    FIELD(playerStateMachine);
    FIELD(cameraTime);
    FIELD(autoOpen);
    MESSAGE(OpenSectorDoor);
    MESSAGE(CloseDoorFast);
}

void SectorDoor::OnStart() {
    thisAnimation = GetComponent<Animation>();
    cameraTimer.Reset();
    if (autoOpen) OpenSectorDoor();
    // Runs after a possible automatic opening, which does no harm because cameraTime is first read
    // in CheckCamera on a later frame. The cast drops the fraction: a clip of 3.8 seconds gives a
    // show of 3.
    if (cameraTime == 0 && thisAnimation)
        if (AnimationState* open = thisAnimation->GetState(kOpenClip)) cameraTime = static_cast<int>(open->length());
}

// The doorway is cleared even when there is no animation to play, so passage does not depend on
// the clip.
void SectorDoor::OpenSectorDoor() {
    if (thisAnimation) thisAnimation->CrossFade(kOpenClip, 0);
    BarDoorway(object(), false);
    if (doorCamera) ShowDoorCamera();
}

void SectorDoor::CloseDoorFast() {
    if (thisAnimation) thisAnimation->CrossFade(kCloseClip, 0);
    BarDoorway(object(), true);
}

void SectorDoor::ShowDoorCamera() {
    // The search runs only when no state machine is set. A door that has one assigned needs its
    // playerCamera assigned too, or the show is skipped below.
    if (!playerStateMachine) {
        FindPlayerAndCamera();
        Log::Warning("Finding player in runtime. Better spawn player before this code starts");
    }
    // Tested before anything is switched, so control is not suspended and no camera is turned off
    // unless there is a player and a view to return to.
    if (!playerStateMachine || !playerCamera) {
        Log::Warning("{}: no \"Player\" or \"PlayerCamera\" to hand back to; the door opens without its show",
                     object().Path());
        return;
    }
    playerStateMachine->DisablePlayerAndCameraControl();
    cameraTimer.Reset();
    playerCamera->SetEnabled(false);
    doorCamera->SetEnabled(true);
    showingCamera = true;
}

void SectorDoor::OnFrame() {
    if (showingCamera) CheckCamera();
}

void SectorDoor::CheckCamera() {
    // The comparison is strict: with cameraTime 3 the show ends on the first frame whose timer
    // reads more than 3 seconds.
    if (cameraTimer.Seconds() <= static_cast<float>(cameraTime)) return;
    // Each reference is tested by itself, so one that is gone does not keep the others from being
    // restored.
    if (doorCamera) doorCamera->SetEnabled(false);
    if (playerCamera) playerCamera->SetEnabled(true);
    if (playerStateMachine) playerStateMachine->EnablePlayerAndCameraControl();
    showingCamera = false;
}

// An object that is not found leaves its field as it was; the caller checks both afterwards.
void SectorDoor::FindPlayerAndCamera() {
    if (Object* camera = Find("PlayerCamera")) playerCamera = camera->GetComponent<Camera>();
    if (Object* player = Find("Player")) playerStateMachine = player->GetComponent<PlayerStateMachine>();
}

}  // namespace game
