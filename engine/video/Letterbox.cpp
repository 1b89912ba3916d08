/*
 * Scales a picture by the tighter of the two side ratios and centres the result.
 */
#include "engine/video/Letterbox.h"

#include <algorithm>

namespace eng {

Rect Letterbox(Vec2 screen, Vec2 picture) {
    if (screen.x <= 0 || screen.y <= 0 || picture.x <= 0 || picture.y <= 0) return {};
    // A 1920x1080 picture on a 1600x1200 screen takes 0.833, giving 1600x900 at (0, 150).
    float scale = std::min(screen.x / picture.x, screen.y / picture.y);
    Vec2 size = picture * scale;
    Vec2 corner = (screen - size) * 0.5f;
    return {corner.x, corner.y, size.x, size.y};
}

}  // namespace eng
