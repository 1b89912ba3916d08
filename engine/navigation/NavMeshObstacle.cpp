/*
 * Enters the obstacle in the navigation world when enabled and takes it out when disabled,
 * destroyed or destructed, so removal can be asked for more than once.
 */
#include "engine/navigation/NavMeshObstacle.h"

#include "engine/navigation/detail/NavCore.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"

namespace eng {

COMPONENT(NavMeshObstacle, Component) {
    FIELD(shape);
    FIELD(center);
    FIELD(size);
    FIELD(radius);
    FIELD(height);
    FIELD(carving);
    FIELD(carvingMoveThreshold);
    FIELD(carvingTimeToStationary);
    FIELD(carveOnlyStationary);
}

NavMeshObstacle::~NavMeshObstacle() { nav::NavCore::Get().RemoveObstacle(this); }

void NavMeshObstacle::OnEnable() {
    // Set before AddObstacle, so the obstacle is already marked as unseen when it is registered.
    carve_.fresh = true;
    nav::NavCore::Get().AddObstacle(this);
}

void NavMeshObstacle::OnDisable() { nav::NavCore::Get().RemoveObstacle(this); }

void NavMeshObstacle::OnDestroy() { nav::NavCore::Get().RemoveObstacle(this); }

}  // namespace eng
