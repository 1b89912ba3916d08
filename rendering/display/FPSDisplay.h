#pragma once
#include "level/common/Game.h"

#include "engine/core/Maths.h"
#include "engine/scene/Component.h"
#include "engine/ui/Label.h"

#include <string>

namespace game {

/// Shows the smoothed frame time and rate in the top-left corner when the
/// option "ShowFPS" is on.
class FPSDisplay : public Component {
public:
    bool show = false;
    /// Smoothed frame time, seconds (unscaled, so pause and bullet time leave it alone).
    float deltaTime = 0;
    /// The label's font; the body font when empty.
    std::string usedFont;

    /// "16.7 ms (60 fps)".
    std::string Text() const;
    /// The label's box from the top left: the screen's width, 2 % of its height.
    Rect LabelRect() const;
    LabelStyle Style() const;

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnGui() override;
};

}  // namespace game
