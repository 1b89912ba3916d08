// Mesh colliders named by model and mesh (`MeshCollider: {model: Models/X,
// mesh: Floor}`) take their triangles from the model file, in the game's frame.
#include "engine/model/Model.h"
#include "engine/physics/MeshCollider.h"

namespace eng {
namespace {

bool LoadModelMesh(const std::string& model, const std::string& mesh, TriangleSoup& out) {
    auto asset = Resources::Load<ModelAsset>(model);
    if (!asset) return false;
    bool found = false;
    // One glTF mesh may come as several primitives of the same name.
    for (const MeshData& m : asset->meshes) {
        if (m.name != mesh) continue;
        auto base = static_cast<uint32_t>(out.vertices.size());
        out.vertices.insert(out.vertices.end(), m.positions.begin(), m.positions.end());
        for (uint32_t index : m.indices) out.indices.push_back(base + index);
        found = true;
    }
    return found;
}

const bool kInstalled = (MeshCollider::SetModelMeshSource(LoadModelMesh), true);

}  // namespace
}  // namespace eng
