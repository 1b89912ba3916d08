#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "level/common/Game.h"

namespace eng {
class NavMeshObstacle;
}

namespace game {

/// An invisible marker that locks the doors near it and blocks the way
/// through them on the navigation mesh. So far it carries its lock state and
/// switches its obstacle; the door search comes with the doors.
class DoorLocker : public Component {
public:
    bool lockAtStart = false;
    bool locked = false;
    Ref<NavMeshObstacle> obstacle;

    void OnCreate() override;
    /// Switches the navigation obstacle on or off.
    virtual void SetObstacleActive(bool val);
    /// Locks or unlocks the doors around it; so far it keeps the state only.
    virtual void SearchAndLock(bool lockStatus);
};

}  // namespace game
