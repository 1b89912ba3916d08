#pragma once
// The triangles of one UI graphic in its local units, with one texture (none:
// plain colour). The UI draw step carries them to the screen.
#include "engine/core/Maths.h"
#include "engine/graphics/Draw2D.h"

#include <memory>
#include <vector>

namespace eng {

class Texture;

struct UiMesh {
    std::shared_ptr<Texture> texture;
    std::vector<Vertex2D> vertices;  // triangles

    void Clear() {
        texture.reset();
        vertices.clear();
    }
    /// An axis-aligned quad from lo to hi with uv from uvLo to uvHi.
    void Quad(Vec2 lo, Vec2 hi, Vec2 uvLo, Vec2 uvHi, const Color& color);
    void Triangle(const Vertex2D& a, const Vertex2D& b, const Vertex2D& c);
};

}  // namespace eng
