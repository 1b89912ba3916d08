/*
 * Finds the object's mesh renderer at start and disables that alone, doing nothing without one.
 */
#include "level/objects/HideRenderer.h"

#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/Reflection.h"

namespace game {

COMPONENT(HideRenderer, Component) {}

void HideRenderer::OnStart() {
    render = GetComponent<MeshRenderer>();
    if (render) render->SetEnabled(false);
}

}  // namespace game
