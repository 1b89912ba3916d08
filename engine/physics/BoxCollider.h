#pragma once
#include "engine/physics/Collider.h"

namespace eng {

/// A box around `center`, `size` metres along the object's axes.
class BoxCollider : public Collider {
public:
    Vec3 center{0};
    Vec3 size{1};
    ShapeDesc Shape() const override;
};

}  // namespace eng
