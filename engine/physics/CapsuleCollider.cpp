#include "engine/physics/CapsuleCollider.h"

#include "engine/scene/Reflection.h"

namespace eng {

COMPONENT(CapsuleCollider, Collider) {
    FIELD(center);
    FIELD(radius);
    FIELD(height);
    FIELD(direction);
}

ShapeDesc CapsuleCollider::Shape() const {
    ShapeDesc d;
    d.kind = ShapeKind::Capsule;
    d.center = center;
    d.radius = radius;
    d.height = height;
    d.direction = direction;
    return d;
}

}  // namespace eng
