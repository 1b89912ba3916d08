/*
 * Dresses an existing object by copying a mesh and material from a skin's template onto its
 * renderer; the template itself is not spawned. Both functions do nothing without a template, log
 * and stop when either renderer is missing, and otherwise set the mesh before the material.
 */
#include "level/runtime/MemberSkins.h"

#include "engine/core/Log.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/resources/Resources.h"

namespace game {

namespace {

/// The skin's own material, else the one the template's renderer carries.
std::shared_ptr<Material> MaterialOf(const ModelSkin& skin, const Renderer& templateRenderer) {
    if (skin.material.empty()) return templateRenderer.sharedMaterial();
    auto material = Resources::Load<Material>(skin.material);
    // The null returned here makes both callers keep the target's present material, although its
    // mesh has already changed.
    if (!material) Log::Error("skin material \"{}\" is not found", skin.material);
    return material;
}

}  // namespace

void ApplyBodySkin(Object& member, const ModelSkin& skin) {
    if (!skin.mesh) return;
    auto* body = member.GetComponentInChildren<SkinnedMeshRenderer>(true);
    auto* source = skin.mesh->GetComponentInChildren<SkinnedMeshRenderer>(true);
    if (!body || !source) {
        Log::Error("{}: no skinned body to dress in \"{}\"", member.Path(), skin.mesh.path());
        return;
    }
    body->SetSharedMesh(source->sharedMesh());
    if (auto material = MaterialOf(skin, *source)) body->SetSharedMaterial(material);
}

void ApplyMeleeSkin(Object& knife, const ModelSkin& skin) {
    if (!skin.mesh) return;
    auto* target = knife.GetComponentInChildren<MeshRenderer>(true);
    // The template's renderer must be on its root; the knife's may be on a child.
    auto* source = skin.mesh->GetComponent<MeshRenderer>();
    if (!target || !source) {
        Log::Error("{}: no knife mesh to dress in \"{}\"", knife.Path(), skin.mesh.path());
        return;
    }
    target->SetMesh(source->sharedMesh());
    if (auto material = MaterialOf(skin, *source)) target->SetSharedMaterial(material);
}

}  // namespace game
