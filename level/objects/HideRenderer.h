#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "level/common/Game.h"

namespace eng {
class MeshRenderer;
}

namespace game {

/// Hides its object's mesh when the level starts: a marker seen only while
/// the scene is being made. The object and its other components stay active.
class HideRenderer : public Component {
public:
    Ref<MeshRenderer> render;

    void OnStart() override;
};

}  // namespace game
