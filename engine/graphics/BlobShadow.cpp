/*
 * Draws a flat quad under an object as its shadow. Centre picks the spot, and both the bounds and
 * the draw use it, so culling and picture agree. Scene data can set the four registered fields.
 */
#include "engine/graphics/BlobShadow.h"

#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/Terrain.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"

namespace eng {

COMPONENT(BlobShadow, Renderer) {
    FIELD(radius);
    FIELD(opacity);
    FIELD(lift);
    FIELD(follow);
}

namespace {

/// One flat quad, shared by every blob; its pose places and sizes it.
std::shared_ptr<Mesh> UnitQuad() {
    static std::shared_ptr<Mesh> quad = [] {
        auto m = std::make_shared<Mesh>();
        m->name = "blob shadow";
        m->vertices = {{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}};
        m->uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        m->normals.assign(4, Vec3(0, 1, 0));
        // Wound so that both triangles face up.
        m->indices = {0, 1, 2, 0, 2, 3};
        m->RecalculateBounds();
        return m;
    }();
    return quad;
}

}  // namespace

Vec3 BlobShadow::Centre() const {
    Object* f = follow.Get();
    Vec3 p = f ? f->position() : object().position();
    float ground = object().position().y;
    if (Terrain* t = Terrain::ActiveTerrain()) {
        // With radius 0.6 and the object at 2, terrain at 2.4 is taken, but terrain at 5 leaves
        // the ground at 2.
        float h = t->SampleHeight(p) + t->object().position().y;
        // On open ground the disc lies on the terrain; indoors, on the floor under the feet.
        if (std::abs(h - ground) < radius) ground = h;
    }
    return {p.x, ground + lift, p.z};
}

Bounds BlobShadow::bounds() const {
    Vec3 c = Centre();
    return {c - Vec3(radius, 0.01f, radius), c + Vec3(radius, 0.01f, radius)};
}

void BlobShadow::CollectDraws(const Camera&, std::vector<DrawRequest>& out) {
    if (!material_) material_ = Material::Create("Hidden/BlobShadow");
    // The quad reaches from -1 to 1, so scaling by the radius gives a disc of that radius.
    Mat4 pose = math::TRS(Centre(), math::kIdentityRotation, Vec3(radius, 1, radius));
    auto quad = UnitQuad();
    // The request gets bare pointers; the static quad and material_ keep their targets alive.
    DrawRequest r{quad.get(), 0, material_.get(), pose, nullptr, false};
    out.push_back(r);
    material_->SetFloat("_Opacity", opacity);
}

}  // namespace eng
