// The navigation obstacles of the scene's locked doors, switched by scene data.
#include "level/runtime/LevelControl.h"
#include "missions/doors/DoorLocker.h"

namespace game {

void LevelControl::SetLockersActive(bool val) {
    for (auto& locker : lockerArray)
        if (locker && locker->locked) locker->SetObstacleActive(val);
}

void LevelControl::SetLockersInactive() { SetLockersActive(false); }

}  // namespace game
