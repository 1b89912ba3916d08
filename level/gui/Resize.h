#pragma once
#include "engine/core/Maths.h"
#include "level/common/Game.h"

namespace eng {
class Object;
}

namespace game {

/// Adapts legacy screen textures and texts, authored for a 1280 x 800 screen,
/// to the real screen size.
class Resize {
public:
    Resize() = delete;
    static inline const Vec2 editorResolutoin{1280, 800};

    /// Every value follows the screen width; applied as the pixel inset when resize is set.
    static Rect WidthRelative(Object& item, bool resize);
    /// x and width follow the width, y and height the height.
    static Rect ScreenRelative(Object& item, bool resize);
    /// Centres the picture on a point, keeping its size.
    static void CenteredPosition(Object& item, Vec2 position);
    /// Scales the legacy text's pixel offset and font size (truncated).
    static void Text(Object& item);
};

}  // namespace game
