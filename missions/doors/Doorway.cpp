/*
 * Switches the navigation obstacles under a door together; a door without any is unaffected.
 */
#include "missions/doors/Doorway.h"

#include "engine/navigation/NavMeshObstacle.h"

namespace game {

void BarDoorway(Object& door, bool shut) {
    for (NavMeshObstacle* obstacle : door.GetComponentsInChildren<NavMeshObstacle>(true)) obstacle->SetEnabled(shut);
}

}  // namespace game
