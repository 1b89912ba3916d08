#pragma once
// The shapes an image is made of, in local units: plain, nine-sliced and
// filled quads. Kept apart from the component so they can be checked alone.
#include "engine/core/Maths.h"
#include "engine/ui/UiMesh.h"

#include <vector>

namespace eng::image_geometry {

/// The region of the texture a sprite covers, 0..1.
struct UvRect {
    Vec2 lo{0, 0};
    Vec2 hi{1, 1};
};

void Simple(UiMesh& mesh, const Rect& rect, const UvRect& uv, const Color& color);
/// Simple, drawn only over `parts` (fractions of the rectangle and of its uv).
void SimpleParts(UiMesh& mesh, const Rect& rect, const UvRect& uv, const std::vector<Rect>& parts, const Color& color);
/// Borders (left, bottom, right, top) in local units and as uv fractions; they
/// shrink together when the rectangle is smaller than both sides.
void Sliced(UiMesh& mesh, const Rect& rect, const UvRect& uv, Vec4 border, Vec4 uvBorder, const Color& color);
/// `amount` 0..1 of the rectangle from one side; origin 0 = left or bottom.
void FillLinear(UiMesh& mesh, const Rect& rect, const UvRect& uv, bool vertical, int origin, float amount,
                const Color& color);
/// A pie from the centre, starting at the bottom, right, top or left (origin 0..3).
void FillRadial(UiMesh& mesh, const Rect& rect, const UvRect& uv, int origin, bool clockwise, float amount,
                const Color& color);
/// The largest rectangle of the given aspect (width / height) centred in rect.
Rect FitAspect(const Rect& rect, float aspect);

}  // namespace eng::image_geometry
