#pragma once
#include "level/common/Game.h"

#include "engine/core/Maths.h"

namespace game {

/// A colour probe as it stood when its scene was created.
struct ColorProbeData {
    Color color;
    Vec3 position{0};  // world space
};

/// A probe found by a query, with its distance to the query point.
struct ColorProbeNode {
    Vec3 position{0};
    Color color;
    float sqrDistance = 0;
    float distance = 0;
};

}  // namespace game
