#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "level/common/Game.h"

#include <vector>

namespace eng {
class Camera;
}

namespace game {

/// The camera of the terminal's character preview: it draws the preview
/// beside the panels that show one, and nothing while none of them is open.
class PreviewCamera : public Component {
public:
    Ref<Camera> previewCamera;
    /// The panels beside which the preview shows.
    std::vector<Ref<Object>> panels;

    void OnLateFrame() override;
};

}  // namespace game
