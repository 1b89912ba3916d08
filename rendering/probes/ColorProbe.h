#pragma once
#include "level/common/Game.h"

#include "engine/core/Maths.h"
#include "engine/scene/Component.h"

namespace game {

/// A marker mesh whose material colour is the tint wanted near it.
class ColorProbe : public Component {
public:
    /// The colour of the mesh renderer's shared material; black without one.
    Color GetColor() const;
    /// Gives the renderer its own copy of the material in that colour (for
    /// tools that recolour probes).
    void SetColor(const Color& color);
};

}  // namespace game
