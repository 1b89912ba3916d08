#pragma once
#include "level/common/Game.h"

#include "engine/scene/Component.h"

namespace game {

/// Gathers the scene's colour probes into the controller when the scene is created.
class ColorProbeManager : public Component {
public:
    /// How many probes one query may blend.
    int maxColorProb = 2;

protected:
    void OnCreate() override;
};

}  // namespace game
