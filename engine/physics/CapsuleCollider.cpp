/*
 * Registers the capsule collider's fields for reflection and describes its shape through
 * CapsuleShape, a free function that takes plain values and so works without a CapsuleCollider.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/scene/Reflection.h"

namespace eng {

COMPONENT(CapsuleCollider, Collider) {
    FIELD(center);
    FIELD(radius);
    FIELD(height);
    FIELD(direction);
}

ShapeDesc CapsuleShape(Vec3 center, float radius, float height, int direction) {
    ShapeDesc d;
    d.kind = ShapeKind::Capsule;
    d.center = center;
    d.radius = radius;
    d.height = height;
    d.direction = direction;
    return d;
}

ShapeDesc CapsuleCollider::Shape() const { return CapsuleShape(center, radius, height, direction); }

}  // namespace eng
