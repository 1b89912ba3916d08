/*
 * Keeps the preview camera enabled only while one of the listed panels is active in the hierarchy.
 */
#include "hub/terminal/PreviewCamera.h"

#include "engine/graphics/Camera.h"
#include "engine/scene/Reflection.h"

#include <algorithm>

namespace game {

COMPONENT(PreviewCamera, Component) {
    FIELD(previewCamera);
    FIELD(panels);
}

void PreviewCamera::OnLateFrame() {
    Camera* camera = previewCamera.Get();
    if (!camera) return;
    // Unset panels are skipped, and an empty list counts as not shown, which turns the camera off.
    const bool shown = std::any_of(panels.begin(), panels.end(),
                                   [](const Ref<Object>& panel) { return panel && panel->activeInHierarchy(); });
    if (camera->enabled() != shown) camera->SetEnabled(shown);
}

}  // namespace game
