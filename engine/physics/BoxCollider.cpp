/*
 * Registers the box collider's fields for reflection and describes its box to the physics code.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/scene/Reflection.h"

namespace eng {

COMPONENT(BoxCollider, Collider) {
    FIELD(center);
    FIELD(size);
}

ShapeDesc BoxCollider::Shape() const {
    ShapeDesc d;
    d.kind = ShapeKind::Box;
    d.center = center;
    d.size = size;
    return d;
}

}  // namespace eng
