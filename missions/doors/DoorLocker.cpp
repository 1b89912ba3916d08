#include "missions/doors/DoorLocker.h"

#include "engine/navigation/NavMeshObstacle.h"
#include "engine/scene/Reflection.h"

namespace game {

COMPONENT(DoorLocker, Component) {
    FIELD(lockAtStart);
    FIELD(locked);
    MESSAGE(SetObstacleActive);
    MESSAGE(SearchAndLock);
}

void DoorLocker::OnCreate() { obstacle = GetComponent<NavMeshObstacle>(); }

void DoorLocker::SetObstacleActive(bool val) {
    if (obstacle) obstacle->SetEnabled(val);
}

void DoorLocker::SearchAndLock(bool lockStatus) { locked = lockStatus; }

}  // namespace game
