#pragma once
// Screen-space drawing for the UI, labels, legacy screen textures and video:
// coloured and textured quads and triangles in pixels from the bottom left,
// drawn in submission order over the 3D scene, with optional clipping
// rectangles (scroll masks). The renderer owns the GL side; anything may add
// to the list during a frame, and it is drawn and cleared at the frame's end.
#include "engine/core/Maths.h"

#include <memory>
#include <vector>

namespace eng {

class Texture;

struct Vertex2D {
    Vec2 position;  // pixels from the bottom left
    Vec2 uv;        // 0..1, v from the bottom of the texture
    Color color;
};

class Draw2D {
public:
    /// Layers sort whole batches: a higher canvas order draws later (on top).
    static void SetLayer(int order);
    /// Clips what follows to a pixel rectangle; PopClip restores the previous one.
    static void PushClip(const Rect& pixels);
    static void PopClip();
    /// A quad with uv from (0,0) bottom left to (1,1) top right of `uvRect`.
    static void Quad(const Rect& pixels, const Color& color, const std::shared_ptr<Texture>& texture = nullptr,
                     const Rect& uvRect = Rect{0, 0, 1, 1});
    /// Any triangle list (rotated images, radial fills, nine-slices, glyph runs).
    static void Triangles(const std::vector<Vertex2D>& vertices, const std::shared_ptr<Texture>& texture = nullptr);
    /// Single-channel textures (glyph atlases) tint their coverage with the vertex colour.

    struct Batch {
        int layer = 0;
        Rect clip;
        bool clipped = false;
        std::shared_ptr<Texture> texture;
        std::vector<Vertex2D> vertices;  // triangles
    };
    /// What was added this frame, in draw order; the renderer reads it, then Clear.
    static std::vector<Batch> SortedBatches();
    static void Clear();
};

}  // namespace eng
