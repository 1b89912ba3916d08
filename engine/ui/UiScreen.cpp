/*
 * Chooses the UI size: a fixed size first, then the window's drawable area, then the default.
 */
#include "engine/ui/UiScreen.h"

#include "engine/platform/Platform.h"

namespace eng::UiScreen {

namespace {
Vec2 fixedSize{0};
}

Vec2 Size() {
    if (fixedSize.x > 0 && fixedSize.y > 0) return fixedSize;
    if (Platform::HasWindow()) {
        glm::ivec2 drawable = Platform::DrawableSize();
        // A window without area falls through to the default.
        if (drawable.x > 0 && drawable.y > 0) return Vec2(drawable);
    }
    return kDefaultSize;
}

void SetSize(Vec2 pixels) { fixedSize = pixels; }

}  // namespace eng::UiScreen
