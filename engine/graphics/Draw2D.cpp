/*
 * Collects the frame's screen-space triangles into batches that share layer, clip and texture. The
 * layer and the clip stack are shared state, read when triangles are added, so they must be set
 * before the drawing they affect. SortedBatches copies the result out, and Clear resets everything
 * for the next frame.
 */
#include "engine/graphics/Draw2D.h"

#include "engine/graphics/Texture.h"

#include <algorithm>

namespace eng {

namespace {

struct Draw2DState {
    int layer = 0;
    std::vector<Rect> clips;
    std::vector<Draw2D::Batch> batches;
    long long submitted = 0;
};

Draw2DState& S() {
    static Draw2DState state;
    return state;
}

/// The batch that takes the next triangles: the last one if it matches.
Draw2D::Batch& BatchFor(const std::shared_ptr<Texture>& texture) {
    auto& s = S();
    bool clipped = !s.clips.empty();
    Rect clip = clipped ? s.clips.back() : Rect{};
    if (!s.batches.empty()) {
        auto& last = s.batches.back();
        // Only the last batch may grow, as joining an earlier one would break the drawing order:
        // textures A, B, A make three batches.
        if (last.layer == s.layer && last.texture == texture && last.clipped == clipped &&
            (!clipped || last.clip == clip))
            return last;
    }
    s.batches.push_back({s.layer, clip, clipped, texture, {}});
    return s.batches.back();
}

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.XMin(), b.XMin()), y0 = std::max(a.YMin(), b.YMin());
    float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
    // Clips that do not meet give an empty rectangle, not a negative one: 0 to 10 with 20 to 30
    // gives width 0 at 20.
    return Rect::MinMax(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

}  // namespace

void Draw2D::SetLayer(int order) { S().layer = order; }

void Draw2D::PushClip(const Rect& pixels) {
    auto& clips = S().clips;
    // A clip inside a clip shows only where both allow.
    clips.push_back(clips.empty() ? pixels : Intersect(clips.back(), pixels));
}

void Draw2D::PopClip() {
    if (!S().clips.empty()) S().clips.pop_back();
}

void Draw2D::Quad(const Rect& p, const Color& color, const std::shared_ptr<Texture>& texture, const Rect& uv) {
    auto& v = BatchFor(texture).vertices;
    Vertex2D a{{p.XMin(), p.YMin()}, {uv.XMin(), uv.YMin()}, color};
    Vertex2D b{{p.XMin(), p.YMax()}, {uv.XMin(), uv.YMax()}, color};
    Vertex2D c{{p.XMax(), p.YMax()}, {uv.XMax(), uv.YMax()}, color};
    Vertex2D d{{p.XMax(), p.YMin()}, {uv.XMax(), uv.YMin()}, color};
    // Two triangles sharing the diagonal from a to c.
    v.insert(v.end(), {a, b, c, a, c, d});
}

void Draw2D::Triangles(const std::vector<Vertex2D>& vertices, const std::shared_ptr<Texture>& texture) {
    if (vertices.size() < 3) return;
    auto& v = BatchFor(texture).vertices;
    // Leftover vertices are cut, since one stray would shift every later triangle in the batch: 7
    // become 6.
    v.insert(v.end(), vertices.begin(), vertices.begin() + long(vertices.size() / 3 * 3));
}

std::vector<Draw2D::Batch> Draw2D::SortedBatches() {
    auto batches = S().batches;
    // Stable, so batches within a layer stay in submission order.
    std::stable_sort(batches.begin(), batches.end(), [](const Batch& a, const Batch& b) { return a.layer < b.layer; });
    return batches;
}

void Draw2D::Clear() {
    S().batches.clear();
    S().clips.clear();
    S().layer = 0;
}

}  // namespace eng
