/*
 * Registers the light component's fields for reflection and keeps a shared registry of lights,
 * which they join when enabled and leave when disabled or destroyed, so All lists only enabled
 * ones.
 */
#include "engine/graphics/Light.h"

#include "engine/graphics/Registry.h"
#include "engine/scene/Reflection.h"

namespace eng {

COMPONENT(Light, Component) {
    FIELD(type);
    FIELD(color);
    FIELD(intensity);
    FIELD(range);
    FIELD(cullingMask);
}

namespace {
Registry<Light>& Lights() {
    static Registry<Light> registry;
    return registry;
}
}  // namespace

const std::vector<Light*>& Light::All() { return Lights().items(); }
void Light::OnEnable() { Lights().Add(this); }
Light::~Light() { Lights().Remove(this); }
void Light::OnDisable() { Lights().Remove(this); }

}  // namespace eng
