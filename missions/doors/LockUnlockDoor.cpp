/*
 * Entering the volume and a chain call share one path: set the locks through Apply, switch the
 * object off, then call the next trigger. A revert takes the same pass over both lists with the
 * flag turned round and stops there.
 */
#include "missions/doors/LockUnlockDoor.h"

#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"
#include "missions/doors/DoorLocker.h"

namespace game {

COMPONENT(LockUnlockDoor, ProtoMissionTrigger) {
    FIELD(toUnlock);
    FIELD(toLock);
    FIELD(activateMissionTrigger);
    MESSAGE(MakeAction);
    MESSAGE(RevertAction);
}

void LockUnlockDoor::OnTriggerEnter(Collider* /*other*/) { MakeAction(); }

void LockUnlockDoor::MakeAction() {
    Apply(true);
    object().SetActive(false);
    if (activateMissionTrigger) activateMissionTrigger->MakeAction();
}

void LockUnlockDoor::RevertAction() {
    Apply(false);
    object().SetActive(false);
}

// Lockers are handed the wanted state: forward sends false to toUnlock and true to toLock. The
// toLock pass runs last, so a locker named in both lists gets true last going forward and false
// last going back. Empty entries are skipped.
void LockUnlockDoor::Apply(bool forward) {
    for (auto& locker : toUnlock)
        if (locker) locker->SearchAndLock(!forward);
    for (auto& locker : toLock)
        if (locker) locker->SearchAndLock(forward);
}

}  // namespace game
