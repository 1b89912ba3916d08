#pragma once
#include "level/common/Game.h"

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class RE_SSR;

/// Switches the reflection feed with the shader level: the in-game interface
/// sends "TurnSSR" to the player camera whenever it sets that level.
class SSRActivator : public Component {
public:
    Ref<RE_SSR> ssrScript;

    void TurnSSR(bool on);
};

}  // namespace game
