#pragma once
#include "engine/physics/Collider.h"

namespace eng {

/// A ball of `radius` metres around `center`.
class SphereCollider : public Collider {
public:
    Vec3 center{0};
    float radius = 0.5f;
    ShapeDesc Shape() const override;
};

}  // namespace eng
