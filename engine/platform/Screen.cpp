/*
 * Keeps the screen size the game is told, which may differ from the window's pixels. Refresh takes
 * the set resolution if there is one and the drawable size otherwise; FollowWindow first scales a
 * set resolution by the window's change. FromDrawable maps pointer positions into the result.
 */
#include "engine/platform/Screen.h"

#include "engine/platform/Platform.h"

#include <glm/common.hpp>

namespace eng::Screen {
namespace {

struct State {
    glm::ivec2 reported{1280, 720};
    // Zero means that none was set.
    glm::ivec2 resolution{0};
    glm::ivec2 headless{1280, 720};
    glm::ivec2 window{0};  // the drawable size when the screen was last taken
    bool fullScreen = true;
};

State& state() {
    static State s;
    return s;
}

glm::ivec2 Drawable() {
    if (!Platform::HasWindow()) return state().headless;
    glm::ivec2 d = Platform::DrawableSize();
    // A drawable without area gives way to the headless size, so FromDrawable does not divide by
    // zero.
    return d.x > 0 && d.y > 0 ? d : state().headless;
}

}  // namespace

int width() { return state().reported.x; }
int height() { return state().reported.y; }
glm::ivec2 size() { return state().reported; }
float dpi() { return Platform::ScreenDpi(); }

void SetResolution(int w, int h, bool fullScreen) {
    if (w <= 0 || h <= 0) return;
    state().resolution = {w, h};
    state().reported = {w, h};
    state().fullScreen = fullScreen;
}

bool HasResolution() { return state().resolution.x > 0; }
bool fullScreen() { return state().fullScreen; }

void Refresh() {
    state().window = Drawable();
    state().reported = HasResolution() ? state().resolution : state().window;
}

void FollowWindow() {
    glm::ivec2 now = Drawable();
    glm::ivec2 before = state().window;
    // Without an earlier window size there is no ratio to scale by.
    if (HasResolution() && before.x > 0 && before.y > 0) {
        // The render scale stays and the shape becomes the window's, so nothing is stretched.
        glm::vec2 scaled = glm::vec2(state().resolution) * glm::vec2(now) / glm::vec2(before);
        // With 640x360 set, a window going from 1280x720 to 1920x720 gives 960x360. The lower
        // bound of 1 keeps a tiny window from rounding the resolution to 0, which would read as
        // none set.
        state().resolution = glm::max(glm::ivec2(glm::round(scaled)), glm::ivec2(1));
    }
    // Stores the new drawable size as the base for the next change, so it has to follow the
    // scaling.
    Refresh();
}

void SetHeadlessSize(int w, int h) {
    if (w <= 0 || h <= 0) return;
    state().headless = {w, h};
    Refresh();
}

glm::vec2 FromDrawable(glm::vec2 p) {
    glm::vec2 drawable = Drawable();
    // With 640x360 reported on a 1280x720 drawable, the point (1000, 500) becomes (500, 250).
    return p * glm::vec2(state().reported) / drawable;
}

}  // namespace eng::Screen
