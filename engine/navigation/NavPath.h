#pragma once
// Results of queries on the walkable mesh.
#include "engine/core/Maths.h"

#include <vector>

namespace eng {

enum class NavPathStatus { Complete, Partial, Invalid };

/// A route over the walkable mesh: its corners from the start to the end. A
/// partial path ends where the mesh comes closest to an unreachable goal.
struct NavPath {
    std::vector<Vec3> corners;
    NavPathStatus status = NavPathStatus::Invalid;

    void Clear() {
        corners.clear();
        status = NavPathStatus::Invalid;
    }
    bool empty() const { return corners.empty(); }
    /// The length along the corners, metres.
    float Length() const;
};

/// Where a query met the walkable mesh or its edge.
struct NavMeshHit {
    bool hit = false;
    Vec3 position{0};
    Vec3 normal{0};
    float distance = 0;
};

}  // namespace eng
