#pragma once
// An object that agents go around. With carving on it cuts a hole in the
// navigation mesh once it stands still; switched off, the hole goes at once.
#include "engine/core/Maths.h"
#include "engine/navigation/FreshOnCopy.h"
#include "engine/scene/Component.h"
#include "engine/scene/Enum.h"

#include <cstdint>

namespace eng {
namespace nav {
class NavCore;
}

KV_ENUM(NavObstacleShape, Capsule, Box);

/// Cuts its shape out of the navigation mesh while enabled and carving.
class NavMeshObstacle : public Component {
public:
    NavObstacleShape shape = NavObstacleShape::Box;
    /// In the object's frame; size is the box's full extent, radius and height
    /// the capsule's. The box turns with the object's yaw only.
    Vec3 center{0};
    Vec3 size{1};
    float radius = 0.5f;
    float height = 2;
    bool carving = false;
    /// A carving obstacle that moves farther than this (m) lifts its hole and
    /// cuts it again where it has stood still for carvingTimeToStationary (s).
    float carvingMoveThreshold = 0.1f;
    float carvingTimeToStationary = 0.5f;
    bool carveOnlyStationary = true;

    ~NavMeshObstacle() override;

    /// Whether a hole is cut for this obstacle now.
    bool isCarved() const { return carve_.ref != 0; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class nav::NavCore;
    struct CarveState {
        uint32_t ref = 0;  // the tile cache's obstacle, 0 without a hole
        Vec3 carvedAt{0};
        Vec3 lastSeenAt{0};
        float stillSeconds = 0;
        bool fresh = true;  // not yet seen since it was switched on
    };
    FreshOnCopy<CarveState> carve_;
};

}  // namespace eng
