/*
 * Appends triangles to a graphic's vertex list, three vertices each, without indices.
 */
#include "engine/ui/UiMesh.h"

namespace eng {

void UiMesh::Quad(Vec2 lo, Vec2 hi, Vec2 uvLo, Vec2 uvHi, const Color& color) {
    Vertex2D bl{{lo.x, lo.y}, {uvLo.x, uvLo.y}, color};
    Vertex2D tl{{lo.x, hi.y}, {uvLo.x, uvHi.y}, color};
    Vertex2D tr{{hi.x, hi.y}, {uvHi.x, uvHi.y}, color};
    Vertex2D br{{hi.x, lo.y}, {uvHi.x, uvLo.y}, color};
    // Two triangles share the diagonal from bl to tr and have the same winding.
    vertices.insert(vertices.end(), {bl, tl, tr, bl, tr, br});
}

void UiMesh::Triangle(const Vertex2D& a, const Vertex2D& b, const Vertex2D& c) {
    vertices.insert(vertices.end(), {a, b, c});
}

}  // namespace eng
