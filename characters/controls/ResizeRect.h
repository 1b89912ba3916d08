#pragma once
#include "engine/core/Maths.h"
#include "level/common/Game.h"

namespace eng {
class RectTransform;
}

namespace game {

/// Turns UI rectangles into screen rectangles in touch coordinates (pixels
/// from the bottom left), and scales them from the 1280 x 800 reference.
class ResizeRect {
public:
    ResizeRect() = delete;
    static constexpr int refResX = 1280;
    static constexpr int refResY = 800;

    /// The area the element covers on the screen.
    static Rect RectTransformToScreenSpace(RectTransform& element);
    /// Both sizes follow the screen width, so the element keeps its proportions.
    static Rect GetRect(RectTransform& element);
    /// Width follows the screen width, height the screen height.
    static Rect GetRectStretched(RectTransform& element);
};

}  // namespace game
