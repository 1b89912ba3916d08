#pragma once
// The size of the screen the UI lays itself out on, in pixels. It follows the
// window when there is one; without a window (tests, the simulation-only test
// driver) it is the authoring size unless set.
#include "engine/core/Maths.h"

namespace eng::UiScreen {

/// The size every headless layout starts from.
inline constexpr Vec2 kDefaultSize{1280, 800};

Vec2 Size();
/// Fixes the size (headless runs, screenshots of other sizes); a zero size
/// goes back to following the window.
void SetSize(Vec2 pixels);

}  // namespace eng::UiScreen
