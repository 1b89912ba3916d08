#pragma once
// The UI's place in the frame: layout before pointer events and before
// drawing, pointer events in the UI phase, and drawing of canvases (lowest
// order first), immediate labels and legacy screen pictures (over all).
#include "engine/core/Maths.h"

#include <vector>

namespace eng {

class Graphic;

namespace UiSystem {

/// Draw layers above every canvas.
inline constexpr int kLabelLayer = 2'000'000;
inline constexpr int kLegacyLayer = 3'000'000;

/// Adds the UI's steps to the world once; UI components call it as they are created.
void EnsureInstalled();

/// Runs every layout controller on active canvases.
void UpdateLayout();

struct DrawnGraphic {
    Graphic* graphic = nullptr;
    int layer = 0;
    bool clipped = false;
    Rect clip;  // screen pixels
};
/// Every graphic that would draw now, in drawing order, with its mask clip.
/// With `forHits`, graphics hidden by a mask that hides its own image are kept.
std::vector<DrawnGraphic> CollectGraphics(bool forHits = false);

/// Lays out and hands this frame's UI to the screen drawing list.
void Draw();

}  // namespace UiSystem
}  // namespace eng
