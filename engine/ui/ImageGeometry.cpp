/*
 * Turns a rectangle, a uv region and a colour into quads or triangles added to a mesh. Partial
 * fills cut positions and uvs in the same proportions, so they uncover the picture instead of
 * squeezing it. The nine-slice instead takes separate position and uv borders, so its corners and
 * middle can scale differently. Nothing is kept between calls.
 */
#include "engine/ui/ImageGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng::image_geometry {

namespace {

Vec2 UvAt(const Rect& rect, const UvRect& uv, Vec2 p) {
    // The floor on the size keeps a flat rectangle from dividing by zero.
    Vec2 t = (p - rect.Position()) / glm::max(rect.Size(), Vec2(1e-6f));
    return uv.lo + (uv.hi - uv.lo) * t;
}

// Where a ray from the centre at `angle` (radians, counter-clockwise from +x) leaves the rectangle.
Vec2 EdgePoint(const Rect& rect, float angle) {
    Vec2 centre = rect.Center();
    Vec2 half = rect.Size() * 0.5f;
    Vec2 dir(std::cos(angle), std::sin(angle));
    // Distance along the ray to the left or right side; a near-vertical ray has no usable one, so
    // infinity leaves the choice to the other axis.
    float tx = std::abs(dir.x) > 1e-7f ? half.x / std::abs(dir.x) : INFINITY;
    float ty = std::abs(dir.y) > 1e-7f ? half.y / std::abs(dir.y) : INFINITY;
    return centre + dir * std::min(tx, ty);
}

}  // namespace

void Simple(UiMesh& mesh, const Rect& rect, const UvRect& uv, const Color& color) {
    mesh.Quad(rect.Position(), rect.Position() + rect.Size(), uv.lo, uv.hi, color);
}

void SimpleParts(UiMesh& mesh, const Rect& rect, const UvRect& uv, const std::vector<Rect>& parts, const Color& color) {
    Vec2 lo = rect.Position(), hi = rect.Position() + rect.Size();
    // Whole edges are taken as they are, so the outline matches the plain quad's exactly.
    auto at = [](Vec2 from, Vec2 to, Vec2 t) {
        return Vec2(t.x <= 0   ? from.x
                    : t.x >= 1 ? to.x
                               : from.x + (to.x - from.x) * t.x,
                    t.y <= 0   ? from.y
                    : t.y >= 1 ? to.y
                               : from.y + (to.y - from.y) * t.y);
    };
    for (const Rect& part : parts) {
        // A part at 0.25 with width 0.5 covers 0.25 to 0.75 of both the rectangle and the uv
        // region.
        Vec2 tLo = part.Position(), tHi = part.Position() + part.Size();
        mesh.Quad(at(lo, hi, tLo), at(lo, hi, tHi), at(uv.lo, uv.hi, tLo), at(uv.lo, uv.hi, tHi), color);
    }
}

void Sliced(UiMesh& mesh, const Rect& rect, const UvRect& uv, Vec4 border, Vec4 uvBorder, const Color& color) {
    // border: x left, y bottom, z right, w top
    float shrinkX =
        border.x + border.z > rect.width && border.x + border.z > 0 ? rect.width / (border.x + border.z) : 1;
    float shrinkY =
        border.y + border.w > rect.height && border.y + border.w > 0 ? rect.height / (border.y + border.w) : 1;
    // With 30 left and 30 right in a width of 40 the factor is 2/3, so each border becomes 20 and
    // the middle column vanishes. uvBorder is not scaled, so corners are squeezed, not cropped.
    border *= Vec4(shrinkX, shrinkY, shrinkX, shrinkY);
    const float xs[4] = {rect.XMin(), rect.XMin() + border.x, rect.XMax() - border.z, rect.XMax()};
    const float ys[4] = {rect.YMin(), rect.YMin() + border.y, rect.YMax() - border.w, rect.YMax()};
    const float us[4] = {uv.lo.x, uv.lo.x + uvBorder.x, uv.hi.x - uvBorder.z, uv.hi.x};
    const float vs[4] = {uv.lo.y, uv.lo.y + uvBorder.y, uv.hi.y - uvBorder.w, uv.hi.y};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) continue;
            mesh.Quad({xs[col], ys[row]}, {xs[col + 1], ys[row + 1]}, {us[col], vs[row]}, {us[col + 1], vs[row + 1]},
                      color);
        }
    }
}

void FillLinear(UiMesh& mesh, const Rect& rect, const UvRect& uv, bool vertical, int origin, float amount,
                const Color& color) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0) return;
    Vec2 lo = rect.Position(), hi = lo + rect.Size();
    int axis = vertical ? 1 : 0;
    // Filling 0.25 of a rectangle from x 0 to 200 from the right moves lo.x to 150.
    float length = (hi[axis] - lo[axis]) * amount;
    if (origin == 0)
        hi[axis] = lo[axis] + length;
    else
        lo[axis] = hi[axis] - length;
    mesh.Quad(lo, hi, UvAt(rect, uv, lo), UvAt(rect, uv, hi), color);
}

void FillRadial(UiMesh& mesh, const Rect& rect, const UvRect& uv, int origin, bool clockwise, float amount,
                const Color& color) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    // An amount of zero must leave here, since sweep is a divisor below.
    if (amount <= 0 || rect.width <= 0 || rect.height <= 0) return;
    constexpr float kQuarter = std::numbers::pi_v<float> * 0.5f;
    // Bottom, right, top, left, as angles counter-clockwise from +x.
    const float startAngles[4] = {-kQuarter, 0, kQuarter, 2 * kQuarter};
    float start = startAngles[std::clamp(origin, 0, 3)];
    float sweep = amount * 4 * kQuarter * (clockwise ? -1.0f : 1.0f);
    // The fan's outline: the start, every corner direction crossed, the end.
    std::vector<float> angles{start};
    Vec2 half = rect.Size() * 0.5f;
    float cornerAngle = std::atan2(half.y, half.x);
    const float corners[4] = {cornerAngle, 2 * kQuarter - cornerAngle, -2 * kQuarter + cornerAngle, -cornerAngle};
    std::vector<float> crossings;
    for (float corner : corners) {
        // Start plus sweep can run beyond the range the corner angles are given in, so each corner
        // is tried at several whole turns.
        for (int turn = -2; turn <= 2; ++turn) {
            float a = corner + turn * 4 * kQuarter;
            float t = (a - start) / sweep;
            // t is the fraction of the sweep, so sorting by it gives the outline's order in either
            // direction; the ends are left out because they are added on their own.
            if (t > 0 && t < 1) crossings.push_back(t);
        }
    }
    std::sort(crossings.begin(), crossings.end());
    for (float t : crossings) angles.push_back(start + sweep * t);
    angles.push_back(start + sweep);
    Vec2 centre = rect.Center();
    Vertex2D middle{centre, UvAt(rect, uv, centre), color};
    // Between neighbouring angles the outline is one straight side, so a triangle fills the slice
    // exactly. Half a square clockwise from the bottom crosses corners at t 0.25 and 0.75 and
    // makes three triangles.
    for (size_t i = 0; i + 1 < angles.size(); ++i) {
        Vec2 a = EdgePoint(rect, angles[i]), b = EdgePoint(rect, angles[i + 1]);
        mesh.Triangle(middle, {a, UvAt(rect, uv, a), color}, {b, UvAt(rect, uv, b), color});
    }
}

Rect FitAspect(const Rect& rect, float aspect) {
    // The negated test also turns away a NaN aspect.
    if (!(aspect > 0) || rect.height <= 0) return rect;
    Rect fitted = rect;
    if (rect.width / rect.height > aspect)
        fitted.width = rect.height * aspect;
    else
        fitted.height = rect.width / aspect;
    // Aspect 1 in 200 by 100 gives a width of 100, moved 50 to the right.
    fitted.x += (rect.width - fitted.width) * 0.5f;
    fitted.y += (rect.height - fitted.height) * 0.5f;
    return fitted;
}

}  // namespace eng::image_geometry
