#include "missions/doors/DoorLocker.h"

#include "engine/graphics/MeshRenderer.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Reflection.h"
#include "missions/doors/GenericDoor.h"

namespace game {

COMPONENT(DoorLocker, Component) {
    FIELD(lockAtStart);
    FIELD(locked);
    MESSAGE(SetObstacleActive);
    // The by-name message carries the lock state.
    kvBuilder.Message("SearchAndLock", static_cast<void (DoorLocker::*)(bool)>(&DoorLocker::SearchAndLock));
    // After the doors' colliders are in the physics world, before their start steps.
    CREATE_ORDER(10);
}

void DoorLocker::OnCreate() {
    thisRenderer = object().GetComponentInChildren<MeshRenderer>(true);
    thisNavmeshObstacle = object().GetComponentInChildren<NavMeshObstacle>(true);
    if (thisRenderer) thisRenderer->SetEnabled(false);
    SearchAndLock(lockAtStart);
}

void DoorLocker::SearchAndLock() { SearchAndLock(lockAtStart); }

void DoorLocker::SearchAndLock(bool lockStatus) {
    // A door with several colliders in reach is locked once for each of them.
    for (Collider* collider : Physics::OverlapSphere(object().position(), kReach)) {
        Object* owner = collider ? collider->GetObject() : nullptr;
        GenericDoor* door = owner ? owner->GetComponent<GenericDoor>() : nullptr;
        if (!door) continue;
        door->LockDoor(lockStatus);
        locked = lockStatus;
    }
}

void DoorLocker::SetObstacleActive(bool val) {
    if (thisNavmeshObstacle) thisNavmeshObstacle->SetEnabled(val);
}

}  // namespace game
