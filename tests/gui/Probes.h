#pragma once
// Stand-ins for what other parts of the scene answer to the GUI.
#include "engine/scene/Component.h"
#include "level/common/Game.h"

namespace game {

/// Takes the reflections switch that the GUI sends to the player camera.
class SsrProbe : public Component {
public:
    bool on = false;
    void TurnSSR(bool value) { on = value; }
};

}  // namespace game
