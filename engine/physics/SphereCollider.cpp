/*
 * Describes a ball to the physics world, which compares the description at each sync and rebuilds
 * when it differs.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/scene/Reflection.h"

namespace eng {

COMPONENT(SphereCollider, Collider) {
    FIELD(center);
    FIELD(radius);
}

ShapeDesc SphereCollider::Shape() const {
    ShapeDesc d;
    d.kind = ShapeKind::Sphere;
    d.center = center;
    d.radius = radius;
    return d;
}

}  // namespace eng
