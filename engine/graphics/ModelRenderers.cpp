// A model placed in a scene (`model: Models/Member`) shows its meshes: each
// node that holds a mesh gets a mesh renderer, or a skinned one for a mesh
// with a skin, with the model's own materials.
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ModelMaterials.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/scene/ModelTree.h"

#include <map>

namespace eng {

namespace {

/// Converted once per model and mesh, as long as a renderer holds it.
std::shared_ptr<Mesh> MeshOf(const ModelAsset& model, int index) {
    static std::map<std::pair<std::string, int>, std::weak_ptr<Mesh>> cache;
    auto& slot = cache[{model.path, index}];
    if (auto mesh = slot.lock()) return mesh;
    auto mesh = Mesh::FromModelData(model, index);
    slot = mesh;
    return mesh;
}

template <class R>
void Show(Object& object, const ModelAsset& model, int index, const std::shared_ptr<Mesh>& mesh) {
    auto* renderer = object.AddComponent<R>();
    renderer->model = model.path;
    renderer->mesh = model.meshes[size_t(index)].name;
    if constexpr (std::is_same_v<R, SkinnedMeshRenderer>)
        renderer->SetSharedMesh(mesh);
    else
        renderer->SetMesh(mesh);
    if (auto material = ModelMaterialFor(model.path, *mesh)) renderer->materials = {material};
}

void AddRenderers(const ModelAsset& model, const std::vector<Object*>& nodeObjects) {
    for (size_t n = 0; n < model.nodes.size() && n < nodeObjects.size(); ++n) {
        Object* object = nodeObjects[n];
        if (!object) continue;
        for (int index : model.nodes[n].meshes) {
            if (index < 0 || index >= int(model.meshes.size())) continue;
            auto mesh = MeshOf(model, index);
            if (!mesh) continue;
            if (mesh->IsSkinned())
                Show<SkinnedMeshRenderer>(*object, model, index, mesh);
            else
                Show<MeshRenderer>(*object, model, index, mesh);
        }
    }
}

const bool kRegistered = [] {
    ModelTree::AddDecorator(AddRenderers);
    return true;
}();

}  // namespace

}  // namespace eng
