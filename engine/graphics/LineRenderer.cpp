/*
 * Registers the line's fields for reflection and gives index-checked access to its points, so a
 * bad index reads as the origin.
 */
#include "engine/graphics/LineRenderer.h"

#include "engine/scene/Reflection.h"

namespace eng {

COMPONENT(LineRenderer, Component) {
    FIELD(positions);
    FIELD(startWidth);
    FIELD(endWidth);
    FIELD(startColor);
    FIELD(endColor);
    FIELD(useWorldSpace);
}

void LineRenderer::SetPosition(int index, const Vec3& position) {
    // The list does not grow here; SetPositionCount makes room first.
    if (index >= 0 && index < positionCount()) positions[size_t(index)] = position;
}

Vec3 LineRenderer::GetPosition(int index) const {
    return (index >= 0 && index < positionCount()) ? positions[size_t(index)] : Vec3(0);
}

}  // namespace eng
