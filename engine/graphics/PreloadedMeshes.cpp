#include "engine/graphics/PreloadedMeshes.h"

#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ModelMaterials.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/scene/Object.h"

namespace eng {

void PreloadedMeshes::Add(const Object& root) {
    for (auto* filter : root.GetComponentsInChildren<MeshFilter>(true)) Hold(filter->model, filter->mesh);
    for (auto* renderer : root.GetComponentsInChildren<MeshRenderer>(true)) Hold(renderer->model, renderer->mesh);
    for (auto* skinned : root.GetComponentsInChildren<SkinnedMeshRenderer>(true)) Hold(skinned->model, skinned->mesh);
}

// The same calls a renderer makes at creation, so it finds both in their caches.
void PreloadedMeshes::Hold(const std::string& model, const std::string& mesh) {
    if (model.empty()) return;
    auto loaded = Mesh::FromModel(model, mesh);
    if (!loaded) return;
    if (auto material = ModelMaterialFor(model, *loaded)) materials_.push_back(std::move(material));
    meshes_.push_back(std::move(loaded));
}

}  // namespace eng
