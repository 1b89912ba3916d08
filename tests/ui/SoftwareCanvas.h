#pragma once
// Paints the frame's screen drawing list into memory, the way the renderer
// blends it (straight alpha, in submission order within layers), so tests can
// look at pixels without a GPU, and saves it as PNG for a person to look at.
#include "engine/core/Maths.h"

#include <string>
#include <vector>

namespace ui_testing {

class SoftwareCanvas {
public:
    SoftwareCanvas(int width, int height, eng::Color background = eng::Color::Black());
    /// Paints Draw2D's current batches.
    void PaintDrawList();
    /// The colour at a pixel from the bottom left.
    eng::Color At(int x, int y) const;
    /// Pixels in a rectangle whose colour is within `tolerance` of `color`.
    int Count(const eng::Rect& area, eng::Color color, float tolerance = 0.05f) const;
    bool SavePng(const std::string& path) const;

    int width() const { return width_; }
    int height() const { return height_; }

private:
    int width_, height_;
    std::vector<eng::Color> pixels_;  // rows from the bottom
};

}  // namespace ui_testing
