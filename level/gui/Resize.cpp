/*
 * Rescales the pixel rectangles and text of legacy screen elements by the ratio of the real screen
 * to the authored one. The rectangle methods read the component's current values, not a stored
 * original, so scaling the same item twice compounds the factor.
 */
#include "level/gui/Resize.h"

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Object.h"
#include "engine/ui/LegacyScreen.h"

namespace game {

namespace {
// screen / (authored / v): a zero value stays 0.
float Scaled(float screen, float authored, float v) { return screen / (authored / v); }

// Logs when the component is absent; callers then return without changing anything, and those that
// return a rectangle give an empty one.
ScreenTexture* PictureOf(Object& item) {
    auto* picture = item.GetComponent<ScreenTexture>();
    if (!picture) Log::Error("{} has no screen texture to scale", item.Path());
    return picture;
}

// With resize false the item stays untouched and the caller only gets the computed rectangle.
Rect Apply(Object& item, const Rect& scaled, bool resize) {
    if (resize) {
        if (auto* picture = item.GetComponent<ScreenTexture>()) picture->pixelInset = scaled;
    }
    return scaled;
}
}  // namespace

Rect Resize::WidthRelative(Object& item, bool resize) {
    auto* picture = PictureOf(item);
    if (!picture) return {};
    const Rect r = picture->pixelInset;
    const float w = static_cast<float>(Screen::width());
    const float ref = editorResolutoin.x;
    // On a 1920-pixel-wide screen the factor is 1.5 for all four values, so a 100 x 40 picture
    // becomes 150 x 60 and keeps its proportions.
    return Apply(item, {Scaled(w, ref, r.x), Scaled(w, ref, r.y), Scaled(w, ref, r.width), Scaled(w, ref, r.height)},
                 resize);
}

// The axes scale apart, so proportions can change: at 1920 x 1080 a 100 x 100 picture becomes 150
// x 135.
Rect Resize::ScreenRelative(Object& item, bool resize) {
    auto* picture = PictureOf(item);
    if (!picture) return {};
    const Rect r = picture->pixelInset;
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    return Apply(item,
                 {Scaled(w, editorResolutoin.x, r.x), Scaled(h, editorResolutoin.y, r.y),
                  Scaled(w, editorResolutoin.x, r.width), Scaled(h, editorResolutoin.y, r.height)},
                 resize);
}

void Resize::CenteredPosition(Object& item, Vec2 position) {
    auto* picture = PictureOf(item);
    if (!picture) return;
    const Rect r = picture->pixelInset;
    // A picture 200 wide centred on x 640 starts at 540.
    picture->pixelInset = {position.x - r.width / 2, position.y - r.height / 2, r.width, r.height};
}

void Resize::Text(Object& item) {
    auto* text = item.GetComponent<ScreenText>();
    if (!text) {
        Log::Error("{} has no screen text to scale", item.Path());
        return;
    }
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    text->pixelOffset = {Scaled(w, editorResolutoin.x, text->pixelOffset.x),
                         Scaled(h, editorResolutoin.y, text->pixelOffset.y)};
    // The size follows the width only: 18 on a 1366-pixel-wide screen gives 19.2, stored as 19.
    text->fontSize = static_cast<int>(static_cast<float>(text->fontSize) * w / editorResolutoin.x);
}

}  // namespace game
