#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "level/common/Game.h"

namespace eng {
class Image;
}

namespace game {

/// A plain gamepad pointer for menus: the movement axes push a cursor picture
/// about the screen. It neither clicks nor stays on the screen; the menu cursor
/// does more.
class JoystickCursor : public Component {
public:
    /// Pixels a frame at full deflection; the step ignores the frame time.
    static constexpr float kPixelsPerFrame = 10;

    Ref<Image> curImage;

protected:
    void OnFrame() override;
};

}  // namespace game
