/*
 * Finds the mesh an object shows and turns it into one draw request per submesh that has a
 * material. Both sharedMesh methods load from the model on demand and remember the attempt, so a
 * failed load is not repeated at every draw.
 */
#include "engine/graphics/MeshRenderer.h"

#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/ModelMaterials.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"

namespace eng {

COMPONENT(MeshFilter, Component) {
    FIELD(model);
    FIELD(mesh);
}

COMPONENT(MeshRenderer, Renderer) {
    FIELD(model);
    FIELD(mesh);
    FIELD(isStatic);
}

std::shared_ptr<Mesh> MeshFilter::sharedMesh() {
    if (!mesh_ && !resolved_ && !model.empty()) mesh_ = Mesh::FromModel(model, mesh);
    resolved_ = true;
    return mesh_;
}

std::shared_ptr<Mesh> MeshRenderer::sharedMesh() {
    if (mesh_) return mesh_;
    // A filter's mesh returns before ResolveMaterials, so its materials must be set separately.
    if (auto* filter = GetComponent<MeshFilter>()) return filter->sharedMesh();
    if (!resolved_ && !model.empty()) {
        resolved_ = true;
        mesh_ = Mesh::FromModel(model, mesh);
        if (mesh_) ResolveMaterials(*mesh_);
    }
    return mesh_;
}

void MeshRenderer::OnCreate() { sharedMesh(); }

void MeshRenderer::SetMesh(std::shared_ptr<Mesh> newMesh) {
    mesh_ = std::move(newMesh);
    // Keeps a null mesh from being replaced by the model's at the next call.
    resolved_ = true;
    batched = false;
}

void MeshRenderer::ResolveMaterials(const Mesh& m) {
    if (!materials.empty()) return;
    if (auto material = ModelMaterialFor(model, m)) materials.push_back(material);
}

Bounds MeshRenderer::bounds() const {
    // The lookup may still load and store the mesh, hence the cast.
    auto m = const_cast<MeshRenderer*>(this)->sharedMesh();
    if (!m) return {object().position(), object().position()};
    return TransformBounds(m->bounds(), object().localToWorld());
}

void MeshRenderer::CollectDraws(const Camera&, std::vector<DrawRequest>& out) {
    auto m = sharedMesh();
    if (!m || materials.empty()) return;
    const Mat4& pose = object().localToWorld();
    bool baked = !m->colors.empty();
    for (int i = 0; i < m->subMeshCount(); ++i) {
        // Submesh i takes materials[i]: three submeshes with one material draw only the first.
        if (size_t(i) >= materials.size() || !materials[size_t(i)]) continue;
        Material* material = materials[size_t(i)].get();
        out.push_back({m.get(), i, material, pose, nullptr, baked});
    }
}

}  // namespace eng
