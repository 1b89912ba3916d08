#include "engine/graphics/Draw2D.h"

#include <algorithm>

namespace eng {

namespace {

struct State {
    std::vector<Draw2D::Batch> batches;
    std::vector<Rect> clips;
    int layer = 0;
};

State& Current() {
    static State state;
    return state;
}

Draw2D::Batch& BatchFor(const std::shared_ptr<Texture>& texture) {
    State& s = Current();
    bool clipped = !s.clips.empty();
    Rect clip = clipped ? s.clips.back() : Rect{};
    if (!s.batches.empty()) {
        auto& last = s.batches.back();
        if (last.layer == s.layer && last.texture == texture && last.clipped == clipped && last.clip == clip)
            return last;
    }
    s.batches.push_back({s.layer, clip, clipped, texture, {}});
    return s.batches.back();
}

}  // namespace

void Draw2D::SetLayer(int order) { Current().layer = order; }

void Draw2D::PushClip(const Rect& pixels) { Current().clips.push_back(pixels); }

void Draw2D::PopClip() {
    if (!Current().clips.empty()) Current().clips.pop_back();
}

void Draw2D::Quad(const Rect& r, const Color& color, const std::shared_ptr<Texture>& texture, const Rect& uv) {
    Vertex2D bl{{r.XMin(), r.YMin()}, {uv.XMin(), uv.YMin()}, color};
    Vertex2D tl{{r.XMin(), r.YMax()}, {uv.XMin(), uv.YMax()}, color};
    Vertex2D tr{{r.XMax(), r.YMax()}, {uv.XMax(), uv.YMax()}, color};
    Vertex2D br{{r.XMax(), r.YMin()}, {uv.XMax(), uv.YMin()}, color};
    auto& v = BatchFor(texture).vertices;
    v.insert(v.end(), {bl, tl, tr, bl, tr, br});
}

void Draw2D::Triangles(const std::vector<Vertex2D>& vertices, const std::shared_ptr<Texture>& texture) {
    auto& v = BatchFor(texture).vertices;
    v.insert(v.end(), vertices.begin(), vertices.end());
}

std::vector<Draw2D::Batch> Draw2D::SortedBatches() {
    auto batches = Current().batches;
    std::stable_sort(batches.begin(), batches.end(), [](auto& a, auto& b) { return a.layer < b.layer; });
    return batches;
}

void Draw2D::Clear() {
    Current().batches.clear();
    Current().clips.clear();
    Current().layer = 0;
}

}  // namespace eng
