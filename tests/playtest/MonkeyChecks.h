#pragma once
// What the monkey looks for in the world after each frame: poses and bodies
// that are no longer numbers, and living team members out of the level.
#include "engine/core/Maths.h"

#include <optional>
#include <string>

namespace playtest {

/// The span of a scene's level-layer objects; empty in a scene without one.
struct LevelBox {
    eng::Vec3 min{INFINITY};
    eng::Vec3 max{-INFINITY};
    bool empty() const { return min.x > max.x; }
    void Add(eng::Vec3 p);
    bool Contains(eng::Vec3 p, float margin) const;
};

LevelBox LevelBounds();

/// The first thing wrong with the world, if any.
std::optional<std::string> FindFault(const LevelBox& level);

}  // namespace playtest
