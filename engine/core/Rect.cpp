/*
 * Tests one axis at a time: a point or another rectangle must pass on both the x and the y span.
 * Edges are sorted first, so negative sizes work.
 */
#include "engine/core/Rect.h"

#include <algorithm>

namespace eng {
namespace {

// Half-open span [low, high) whichever way round the edges were given.
bool InSpan(float value, float start, float length) {
    // Start 5 with length -2 becomes 3..5, which holds 3 but not 5.
    float low = std::min(start, start + length);
    float high = std::max(start, start + length);
    return low <= value && value < high;
}

bool SpansOverlap(float startA, float lengthA, float startB, float lengthB) {
    float lowA = std::min(startA, startA + lengthA), highA = std::max(startA, startA + lengthA);
    float lowB = std::min(startB, startB + lengthB), highB = std::max(startB, startB + lengthB);
    // Spans 0..2 and 2..4 only touch: 2 < 2 fails.
    return lowA < highB && lowB < highA;
}

}  // namespace

bool Rect::Contains(const Vec2& point) const { return InSpan(point.x, x, width) && InSpan(point.y, y, height); }

bool Rect::Overlaps(const Rect& other) const {
    return SpansOverlap(x, width, other.x, other.width) && SpansOverlap(y, height, other.y, other.height);
}

}  // namespace eng
