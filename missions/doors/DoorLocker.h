#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "level/common/Game.h"

namespace eng {
class MeshRenderer;
class NavMeshObstacle;
}  // namespace eng

namespace game {

/// An invisible marker that locks or unlocks the swinging doors within
/// reach of it, and blocks the way through them on the navigation mesh.
class DoorLocker : public Component {
public:
    static constexpr float kReach = 1.5f;  // metres from the marker to a door's collider

    Ref<MeshRenderer> thisRenderer;
    bool lockAtStart = true;
    /// The last state applied to at least one door.
    bool locked = false;
    Ref<NavMeshObstacle> thisNavmeshObstacle;

    void OnCreate() override;
    /// Applies lockAtStart again (mission control at a mission's start).
    virtual void SearchAndLock();
    /// Locks or unlocks every swinging door with a collider in reach.
    virtual void SearchAndLock(bool lockStatus);
    virtual void SetObstacleActive(bool val);
};

}  // namespace game
