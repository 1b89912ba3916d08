/*
 * Resets the static scene look and overwrites it from a component's fields when that component is
 * created.
 */
#include "engine/graphics/RenderSettings.h"

#include "engine/graphics/Material.h"
#include "engine/scene/Reflection.h"

namespace eng {

COMPONENT(SceneRenderSettings, Component) {
    FIELD(fog);
    FIELD(fogMode);
    FIELD(fogColor);
    FIELD(fogStartDistance);
    FIELD(fogEndDistance);
    FIELD(fogDensity);
    FIELD(ambientLight);
    FIELD(skybox);
}

// Repeats the initial values in the header; change both together, or a reset will differ from the
// state at program start.
void RenderSettings::ResetToDefaults() {
    fog = false;
    fogMode = FogMode::Linear;
    fogColor = {0.5f, 0.5f, 0.5f, 1};
    fogStartDistance = 0;
    fogEndDistance = 300;
    fogDensity = 0.01f;
    ambientLight = {0.2f, 0.2f, 0.2f, 1};
    skybox.reset();
}

// Copies once, so later changes to the component have no effect here.
void SceneRenderSettings::OnCreate() {
    RenderSettings::fog = fog;
    RenderSettings::fogMode = fogMode;
    RenderSettings::fogColor = fogColor;
    RenderSettings::fogStartDistance = fogStartDistance;
    RenderSettings::fogEndDistance = fogEndDistance;
    RenderSettings::fogDensity = fogDensity;
    RenderSettings::ambientLight = ambientLight;
    RenderSettings::skybox = skybox;
}

}  // namespace eng
