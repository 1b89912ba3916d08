/*
 * Computes screen rectangles for UI elements in two ways: from the element's real size, scale and
 * pivot, or from its sizeDelta scaled up from the reference resolution.
 */
#include "characters/controls/ResizeRect.h"

#include "engine/platform/Screen.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace game {

namespace {
// Scene sizes are whole units here; halves go to the even neighbour.
float RoundEven(float v) { return std::nearbyint(v); }

// screen / (reference / size), so a size of 0 stays 0.
float Scaled(float screen, float reference, float size) { return screen / (reference / size); }
}  // namespace

// Steps back from the pivot to the corner: a width of 200 with pivot 0.5 at x 300 starts at 200.
Rect ResizeRect::RectTransformToScreenSpace(RectTransform& element) {
    const Vec3 position = element.position();
    const Vec3 scale = element.object().lossyScale();
    const Vec2 size = element.size();
    const float width = size.x * scale.x;
    const float height = size.y * scale.y;
    return {position.x - width * element.pivot.x, position.y - height * element.pivot.y, width, height};
}

// On a screen 1920 wide, a size of 100 becomes 1920 / (1280 / 100) = 150. The position is only
// rounded, neither scaled nor shifted by the pivot.
Rect ResizeRect::GetRect(RectTransform& element) {
    const Vec3 position = element.position();
    const float sx = RoundEven(element.sizeDelta.x);
    const float sy = RoundEven(element.sizeDelta.y);
    const float w = static_cast<float>(Screen::width());
    return {RoundEven(position.x), RoundEven(position.y), Scaled(w, refResX, sx), Scaled(w, refResX, sy)};
}

// Replaces only the height: 100 on a screen 1080 high gives 135.
Rect ResizeRect::GetRectStretched(RectTransform& element) {
    Rect r = GetRect(element);
    r.height = Scaled(static_cast<float>(Screen::height()), refResY, RoundEven(element.sizeDelta.y));
    return r;
}

}  // namespace game
