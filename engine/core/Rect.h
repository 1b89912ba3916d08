#pragma once
// An axis-aligned rectangle from its bottom-left corner (screen pixels or UI
// units, y up). It contains its left and bottom edges but not its right and
// top ones, so rectangles that share an edge never both claim a point.
#include "engine/core/MathTypes.h"

namespace eng {

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect MinMax(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    friend bool operator==(const Rect&, const Rect&) = default;

    float XMin() const { return x; }
    float YMin() const { return y; }
    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    Vec2 Position() const { return {x, y}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    /// A negative width or height swaps that pair of edges; the lower one is
    /// still the one included.
    bool Contains(const Vec2& point) const;
    /// True when the interiors share some area (touching edges do not overlap).
    bool Overlaps(const Rect& other) const;
};

}  // namespace eng
