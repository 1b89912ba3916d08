/*
 * Resolves a model name to a mesh and binds its bone names to scene objects, then emits a draw
 * request for each submesh that has a material. The steps run lazily: sharedMesh loads, Bind fills
 * bones_, and PaletteFor turns those bones into matrices at most once per frame. A change of mesh
 * clears bound_, which makes the next use bind again. The mesh and its far figure share bones_ but
 * keep separate palettes.
 */
#include "engine/graphics/SkinnedMeshRenderer.h"

#include "engine/core/Log.h"
#include "engine/graphics/GpuProgram.h"
#include "engine/graphics/LODGroup.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/ModelMaterials.h"
#include "engine/model/Model.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"

#include <unordered_map>

namespace eng {

COMPONENT(SkinnedMeshRenderer, Renderer) {
    FIELD(model);
    FIELD(mesh);
    FIELD(rootBone);
}

namespace {

Object* FindInTree(Object* root, std::string_view name) {
    if (root->name == name) return root;
    for (auto& child : root->children())
        if (Object* found = FindInTree(child.get(), name)) return found;
    return nullptr;
}

// Walks parents before children, in the same order as FindInTree. The keys are views into the
// objects' names, so the map must not outlive the tree or a renaming in it.
void MapTree(Object* root, std::unordered_map<std::string_view, Object*>& names) {
    names.emplace(root->name, root);  // the first of a name wins
    for (auto& child : root->children()) MapTree(child.get(), names);
}

}  // namespace

// bound_, the bones, the palettes and the far figure are left at their defaults, so the copy binds
// on first use. The loaded mesh is shared rather than loaded again.
SkinnedMeshRenderer::SkinnedMeshRenderer(const SkinnedMeshRenderer& other)
    : Renderer(other),
      model(other.model),
      mesh(other.mesh),
      rootBone(other.rootBone),
      mesh_(other.mesh_),
      resolved_(other.resolved_),
      meshModel_(other.meshModel_) {}

std::shared_ptr<Mesh> SkinnedMeshRenderer::sharedMesh() {
    // A mesh taken from one model is dropped once `model` names another. With either name empty it
    // stays, so a mesh set by hand on a renderer without a model is kept.
    if (mesh_ && !meshModel_.empty() && model != meshModel_ && !model.empty()) {
        // Looked up before mesh_ is reset, because the lookup needs the old mesh. Only a lone
        // material equal to the old model's own is cleared; an assigned one or a longer list
        // stays.
        std::shared_ptr<Material> oldOwn = ModelMaterialFor(meshModel_, *mesh_);
        if (materials.size() == 1 && materials[0] == oldOwn) materials.clear();
        mesh_.reset();
        resolved_ = false;
        bound_ = false;
    }
    if (!mesh_ && !resolved_ && !model.empty()) {
        meshModel_ = model;
        mesh_ = Mesh::FromModel(model, mesh);
        if (mesh_ && materials.empty())
            if (auto material = ModelMaterialFor(model, *mesh_)) materials.push_back(material);
    }
    // Set even when nothing was loaded, so a failed load is not repeated on every call.
    resolved_ = true;
    return mesh_;
}

void SkinnedMeshRenderer::OnCreate() { sharedMesh(); }

void SkinnedMeshRenderer::SetSharedMesh(std::shared_ptr<Mesh> newMesh) {
    mesh_ = std::move(newMesh);
    // Recording the current model keeps sharedMesh from throwing this mesh away until `model`
    // changes.
    meshModel_ = model;
    resolved_ = true;
    bound_ = false;
}

const std::vector<Ref<Object>>& SkinnedMeshRenderer::bones() {
    if (!bound_) Bind();
    return bones_;
}

void SkinnedMeshRenderer::Bind() {
    // Set before the early return, so a missing or unskinned mesh is not examined again on every
    // request.
    bound_ = true;
    bones_.clear();
    auto m = sharedMesh();
    if (!m || !m->IsSkinned()) return;
    // The nearest tree around the renderer that holds the root bone: a
    // character's own skeleton, never a neighbour's of the same names.
    std::string_view rootName = m->boneNames.front();
    Object* tree = rootBone ? rootBone.Get() : nullptr;
    // Climbs from the renderer's own object through its parents and stops at the first one whose
    // tree holds the root bone. An explicit rootBone skips the climb.
    for (Object* o = &object(); !tree && o; o = o->parent())
        if (FindInTree(o, rootName)) tree = o;
    if (!tree) tree = object().root();
    std::unordered_map<std::string_view, Object*> names;
    MapTree(tree, names);
    int missing = 0;
    for (auto& boneName : m->boneNames) {
        auto it = names.find(boneName);
        if (it == names.end()) ++missing;
        // A missing bone's slot gets the renderer's own object, since bones_[i] must stay in step
        // with boneNames[i] and bindPoses[i]. With the second of three bones missing, the third
        // still sits at index 2.
        bones_.emplace_back(it != names.end() ? it->second : &object());
    }
    if (missing)
        Log::Warning("{}: skinned mesh '{}' misses {} of its {} bones", object().Path(), m->name, missing,
                     m->boneNames.size());
    if (int(m->boneNames.size()) > kMaxBones)
        Log::Error("{}: skinned mesh '{}' has {} bones; the renderer skins {} at most", object().Path(), m->name,
                   m->boneNames.size(), kMaxBones);
}

// Expects bones_ to be bound already. `frame` is the stamp kept beside this palette, and -1 forces
// the first update.
const std::vector<Vec4>* SkinnedMeshRenderer::PaletteFor(const Mesh& m, std::vector<Vec4>& palette, long long& frame) {
    if (frame != currentFrame()) {
        UpdatePalette(m, palette);
        frame = currentFrame();
    }
    return &palette;
}

void SkinnedMeshRenderer::UpdatePalette(const Mesh& m, std::vector<Vec4>& palette) {
    size_t count = std::min<size_t>(bones_.size(), kMaxBones);
    palette.resize(count * 3);
    for (size_t i = 0; i < count; ++i) {
        Object* bone = bones_[i].Get();
        // The bind pose takes a vertex into bone space, then the bone's matrix takes it to the
        // world. A matrix is indexed column first, so each stored row ends in its translation: a
        // pure move by (5, 0, 0) gives (1, 0, 0, 5), (0, 1, 0, 0), (0, 0, 1, 0).
        Mat4 skin = (bone ? bone->localToWorld() : object().localToWorld()) * m.bindPoses[i];
        // Rows of the upper 3x4 part.
        for (int r = 0; r < 3; ++r) palette[i * 3 + size_t(r)] = Vec4(skin[0][r], skin[1][r], skin[2][r], skin[3][r]);
    }
}

void SkinnedMeshRenderer::FindFarFigure() {
    // Records the mesh before searching, so a failed search is not repeated for it, and resets the
    // old figure, its picture and its palette stamp.
    far_ = {.of = mesh_.get()};
    if (!mesh_ || mesh_->model.empty() || !mesh_->IsSkinned()) return;
    std::string path = mesh_->model + std::string(kFarSuffix);
    if (!Resources::FindFile(path, ModelAsset::kExtensions)) return;
    auto far = Mesh::FromModel(path, mesh_->name);
    auto material = far ? ModelMaterialFor(path, *far) : nullptr;
    auto picture = material ? material->mainTexture() : nullptr;
    // Bound by the same names in the same order, it shares the mesh's bones.
    if (!far || !far->IsSkinned() || far->boneNames != mesh_->boneNames ||
        far->subMeshCount() != mesh_->subMeshCount() || !picture) {
        Log::Warning(
            "{}: '{}' is no lighter figure of '{}' (same bones, parts and a picture of its own); the "
            "mesh is drawn at every distance",
            object().Path(), path, mesh_->name);
        return;
    }
    far_.mesh = std::move(far);
    far_.picture = std::move(picture);
}

SkinnedMeshRenderer::FarFigure* SkinnedMeshRenderer::FarFigureFor(const Camera& camera) {
    if (far_.of != mesh_.get()) FindFarFigure();
    if (!far_.mesh) return nullptr;
    return LODGroup::ScreenFraction(camera, bounds()) < kFarBelow ? &far_ : nullptr;
}

// May load the mesh and bind the bones, hence the const_cast. A skinned box joins a cube around
// each bone that has a reach; with no such bone it shrinks to a point at the object's position.
Bounds SkinnedMeshRenderer::bounds() const {
    auto* self = const_cast<SkinnedMeshRenderer*>(this);
    auto m = self->sharedMesh();
    if (!m) return {object().position(), object().position()};
    if (!m->IsSkinned()) return TransformBounds(m->bounds(), object().localToWorld());
    const auto& bones = self->bones();
    const auto& reach = m->BoneReach();
    bool any = false;
    Bounds out;
    for (size_t i = 0; i < bones.size() && i < reach.size(); ++i) {
        Object* bone = bones[i].Get();
        if (!bone || reach[i] < 0) continue;
        Vec3 scale = bone->lossyScale();
        // The largest absolute scale keeps the cube big enough under uneven or mirrored scaling:
        // reach 0.5 with scale (1, -2, 1) gives 1.0.
        float r = reach[i] * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
        Bounds b{bone->position() - Vec3(r), bone->position() + Vec3(r)};
        out = any ? Encapsulate(out, b) : b;
        any = true;
    }
    return any ? out : Bounds{object().position(), object().position()};
}

// Requests hold plain pointers to the mesh, material and palette, so this renderer must keep them
// alive and unchanged until the draws are done.
void SkinnedMeshRenderer::CollectDraws(const Camera& camera, std::vector<DrawRequest>& out) {
    auto m = sharedMesh();
    if (!m || materials.empty()) return;
    bool skinned = m->IsSkinned();
    const Mesh* drawn = m.get();
    const std::vector<Vec4>* palette = nullptr;
    Texture* picture = nullptr;
    if (skinned) {
        if (!bound_) Bind();
        if (FarFigure* far = FarFigureFor(camera)) {
            drawn = far->mesh.get();
            palette = PaletteFor(*far->mesh, far->palette, far->paletteFrame);
            picture = far->picture.get();
        } else {
            palette = PaletteFor(*m, palette_, paletteFrame_);
        }
    }
    for (int i = 0; i < drawn->subMeshCount(); ++i) {
        // Submesh i uses material i; a submesh without one is skipped. The far figure has the same
        // submesh count, so the same list fits it.
        if (size_t(i) >= materials.size() || !materials[size_t(i)]) continue;
        DrawRequest request{drawn, i, materials[size_t(i)].get(), object().localToWorld(), palette, false};
        request.mainTexture = picture;
        out.push_back(request);
    }
}

}  // namespace eng
