#include "engine/graphics/PreloadedMeshes.h"

#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ModelMaterials.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/scene/Object.h"

namespace eng {

void PreloadedMeshes::Add(const Object& root) {
    for (auto* filter : root.GetComponentsInChildren<MeshFilter>(true)) Hold(filter->model, filter->mesh, false);
    for (auto* renderer : root.GetComponentsInChildren<MeshRenderer>(true))
        Hold(renderer->model, renderer->mesh, renderer->materials.empty());
    for (auto* skinned : root.GetComponentsInChildren<SkinnedMeshRenderer>(true))
        Hold(skinned->model, skinned->mesh, skinned->materials.empty());
}

// The same calls a renderer makes at creation, so it finds both in their
// caches: the model's own material only for a renderer that names none.
void PreloadedMeshes::Hold(const std::string& model, const std::string& mesh, bool modelMaterial) {
    if (model.empty()) return;
    auto loaded = Mesh::FromModel(model, mesh);
    if (!loaded) return;
    if (modelMaterial)
        if (auto material = ModelMaterialFor(model, *loaded)) materials_.push_back(std::move(material));
    meshes_.push_back(std::move(loaded));
}

}  // namespace eng
