#pragma once
#include "engine/physics/Collider.h"

namespace eng {

/// A capsule around `center`: `height` metres end to end along axis
/// `direction` (0 x, 1 y, 2 z), rounded with `radius`.
class CapsuleCollider : public Collider {
public:
    Vec3 center{0};
    float radius = 0.5f;
    float height = 2;
    int direction = 1;
    ShapeDesc Shape() const override;
};

/// The description of a capsule, shared with the character controller.
ShapeDesc CapsuleShape(Vec3 center, float radius, float height, int direction);

}  // namespace eng
