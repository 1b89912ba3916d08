#pragma once
// The screen size the game sees. It follows a set resolution (on a desktop
// that is the internal render size, not the display mode) and otherwise the
// window's drawable size, taken when a scene starts and again whenever the
// window changes size. Pointer positions are mapped into it.
#include <glm/vec2.hpp>

namespace eng::Screen {

int width();
int height();
glm::ivec2 size();
/// Dots per inch, 0 when unknown.
float dpi();

void SetResolution(int width, int height, bool fullScreen);
bool HasResolution();
bool fullScreen();

/// Takes the drawable size again (at start-up and a scene's start).
void Refresh();
/// The window changed size: the screen takes the new size, and a set
/// resolution keeps its share of the window in each direction.
void FollowWindow();
/// The size used without a window (the simulation-only test driver).
void SetHeadlessSize(int width, int height);
/// Window pixels (bottom-left origin) to reported screen pixels.
glm::vec2 FromDrawable(glm::vec2 drawablePixels);

}  // namespace eng::Screen
