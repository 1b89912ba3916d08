#include "engine/graphics/ModelMaterials.h"

#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"

#include <cmath>
#include <filesystem>
#include <map>

namespace eng {

namespace {

/// Models store linear colours; materials are written as they look (sRGB).
float LinearToSrgb(float c) {
    if (c <= 0.0031308f) return c * 12.92f;
    return 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
}

/// A picture file that models name, as the resource of that path: the kit's
/// pictures are named by dozens of models, and each of their textures would
/// otherwise hold its own copy in the driver.
std::shared_ptr<Texture> SharedPicture(const std::string& file) {
    std::filesystem::path named(file);
    std::string path = (named.parent_path() / named.stem()).generic_string();
    auto found = Resources::FindFile(path, Texture::kExtensions);
    if (found && found->fullPath.extension() == named.extension()) return Resources::Load<Texture>(path);
    // Another picture of the same name comes first ("Sign.png" beside the "Sign.jpg" named).
    return Texture::LoadResource({path, Resources::Root() / file});
}

std::shared_ptr<Texture> ImageOf(const ModelAsset& model, int index) {
    if (index < 0 || index >= int(model.images.size())) return nullptr;
    const ImageData& image = model.images[size_t(index)];
    if (!image.file.empty()) return SharedPicture(image.file);
    std::string_view bytes(reinterpret_cast<const char*>(image.bytes.data()), image.bytes.size());
    return Texture::Decode(bytes, model.path + "/" + image.name);
}

std::shared_ptr<Material> Convert(const ModelAsset& model, const MaterialData& data) {
    auto material = Material::Create(data.transparent ? "Standard/Transparent" : "Standard");
    material->name = model.path + "/" + data.name;
    const Color& c = data.baseColor;
    material->SetColor({LinearToSrgb(c.r), LinearToSrgb(c.g), LinearToSrgb(c.b), c.a});
    if (auto texture = ImageOf(model, data.baseColorTexture)) material->SetMainTexture(texture);
    Vec3 e = data.emissive;
    material->SetColor("_EmissionColor", {LinearToSrgb(e.x), LinearToSrgb(e.y), LinearToSrgb(e.z), 1});
    material->SetFloat("_Glossiness", 1.0f - data.roughness);
    return material;
}

}  // namespace

namespace {

/// Materials made from models, shared by every renderer of the same model
/// material. Each holds its pictures, and they their copies in the driver.
std::map<std::pair<std::string, int>, std::shared_ptr<Material>>& MaterialCache() {
    static std::map<std::pair<std::string, int>, std::shared_ptr<Material>> cache;
    return cache;
}

// The old scene's objects are gone by the first lookup of a new scene's
// build: the materials only the cache holds then belong to no scene, and go
// before the new scene's pictures come in on top of them. A scene without
// models looks nothing up, so its end of loading prunes too; that callback is
// installed before the game loop's sweep of unused resources, which then finds
// the shared pictures these materials held free.
bool gPruneBeforeNextLookup = false;

void PruneUnheld() {
    gPruneBeforeNextLookup = false;
    std::erase_if(MaterialCache(), [](const auto& entry) { return entry.second.use_count() == 1; });
}

const bool kPruneInstalled =
    (World::Get().OnSceneUnload([] { gPruneBeforeNextLookup = true; }), World::Get().OnSceneLoaded([] {
        if (gPruneBeforeNextLookup) PruneUnheld();
    }),
     true);

}  // namespace

std::shared_ptr<Material> ModelMaterialFor(std::string_view modelPath, const Mesh& mesh) {
    if (mesh.modelMaterial < 0) return nullptr;
    auto model = Resources::Load<ModelAsset>(modelPath);
    if (!model || mesh.modelMaterial >= int(model->materials.size())) return nullptr;
    if (gPruneBeforeNextLookup) PruneUnheld();
    auto& cache = MaterialCache();
    auto key = std::make_pair(std::string(modelPath), mesh.modelMaterial);
    auto& slot = cache[key];
    if (!slot) slot = Convert(*model, model->materials[size_t(mesh.modelMaterial)]);
    return slot;
}

}  // namespace eng
