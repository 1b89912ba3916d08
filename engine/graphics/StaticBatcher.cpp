/*
 * Merges static single-material meshes into shared world-space meshes, grouped by material, layer,
 * grid cell and presence of vertex colours. Build fills gBatches and flags the members as batched;
 * Collect then turns the members still fit to draw into index ranges. A member that moves or
 * changes its mesh or material leaves its batch until the next Build, while a hidden or disabled
 * one is only passed over. Clear undoes the flags and drops the batches.
 */
#include "engine/graphics/StaticBatcher.h"

#include "engine/graphics/LODGroup.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/Object.h"

#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <tuple>

namespace eng::StaticBatcher {

namespace {

/// Batches cover cells this wide, so culling still drops what is out of view.
constexpr float kCellSize = 24.0f;  // metres
/// Index ranges of one mesh buffer stay below this, so a batch never grows huge.
constexpr size_t kMaxBatchVertices = 1 << 20;

// One renderer's index range in the batch, with the pose, material and mesh it had when merged.
// StillMember compares these with the present state.
struct Member {
    Ref<MeshRenderer> renderer;
    uint32_t firstIndex = 0, indexCount = 0;
    uint64_t poseStamp = 0;
    Material* material = nullptr;
    const Mesh* mesh = nullptr;
    bool left = false;
};

struct Batch {
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
    int layer = 0;
    Bounds bounds;
    std::vector<Member> members;
};

// Draw requests from Collect point at these meshes and materials, so they must not be used after
// Clear or Build.
std::vector<Batch> gBatches;

using Key = std::tuple<Material*, int, int, int, int>;

// Renderers listed in an LOD group's levels, which Build leaves out of the batches.
std::set<Renderer*> LodMembers() {
    std::set<Renderer*> out;
    for (LODGroup* g : LODGroup::All())
        for (auto& level : g->lods)
            for (auto& r : level.renderers)
                if (r) out.insert(r.Get());
    return out;
}

void Append(Batch& batch, MeshRenderer& renderer, const Mesh& source) {
    Mesh& mesh = *batch.mesh;
    const Mat4& m = renderer.object().localToWorld();
    // The inverse transpose keeps normals perpendicular under uneven scale: with scale (2, 1, 1),
    // the normal (1, 1, 0) becomes (0.5, 1, 0) before normalizing.
    glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(m)));
    // Taken before the vertices are added, since source indices count from zero: with 100 vertices
    // already here, index 5 becomes 105.
    uint32_t base = uint32_t(mesh.vertices.size());
    size_t n = source.vertices.size();
    for (size_t i = 0; i < n; ++i) {
        mesh.vertices.push_back(math::TransformPoint(m, source.vertices[i]));
        // Missing attributes are filled with defaults so that every array stays as long as the
        // vertices.
        mesh.normals.push_back(i < source.normals.size() ? math::Normalized(normalMatrix * source.normals[i])
                                                         : Vec3(0, 1, 0));
        mesh.uv.push_back(i < source.uv.size() ? source.uv[i] : Vec2(0));
        mesh.uv2.push_back(i < source.uv2.size() ? source.uv2[i] : Vec2(0));
        mesh.colors.push_back(i < source.colors.size() ? source.colors[i] : Color::White());
    }
    SubMesh s = source.GetSubMesh(0);
    Member member;
    member.renderer = &renderer;
    member.firstIndex = uint32_t(mesh.indices.size());
    for (uint32_t i = s.firstIndex; i < s.firstIndex + s.indexCount; ++i)
        mesh.indices.push_back(base + source.indices[i]);
    member.indexCount = uint32_t(mesh.indices.size()) - member.firstIndex;
    member.poseStamp = renderer.object().poseStamp();
    member.material = renderer.materials.front().get();
    member.mesh = &source;
    batch.members.push_back(member);
    Bounds b = renderer.bounds();
    // The first member's box replaces the default one, which would otherwise be joined into the
    // result.
    batch.bounds = batch.members.size() == 1 ? b : Encapsulate(batch.bounds, b);
}

/// Still drawn by the batch: enabled, unmoved, same mesh and material.
bool StillMember(Member& m) {
    // Leaving is final for this batch, because the merged vertices keep the old pose and shape.
    if (m.left) return false;
    MeshRenderer* r = m.renderer.Get();
    if (!r || !r->batched) {
        m.left = true;
        return false;
    }
    if (r->object().poseStamp() != m.poseStamp || r->materials.empty() || r->materials.front().get() != m.material ||
        r->sharedMesh().get() != m.mesh) {
        r->batched = false;  // draws alone from now on
        m.left = true;
        return false;
    }
    // These states can change back, so the member keeps its place and can be drawn again later.
    return r->IsActiveAndEnabled() && !r->lodHidden && !r->hidden;
}

}  // namespace

void Build() {
    Clear();
    auto lod = LodMembers();
    // Holds the batch still being filled for each key, as an index, because growing gBatches moves
    // its elements.
    std::map<Key, size_t> open;
    // Only single-material meshes without colours of mixed kinds: a batch
    // takes its members' baked light as they are.
    for (Renderer* r : Renderer::All()) {
        auto* renderer = dynamic_cast<MeshRenderer*>(r);
        if (!renderer || !renderer->isStatic || lod.count(renderer) || renderer->materials.size() != 1) continue;
        auto mesh = renderer->sharedMesh();
        Material* material = renderer->materials.front().get();
        if (!mesh || !material || mesh->IsSkinned() || mesh->subMeshCount() != 1 || mesh->vertices.empty()) continue;
        Vec3 c = renderer->bounds().Center();
        // Floor keeps cells even across zero: a centre at x = -1 falls in cell -1 and one at x =
        // 30 in cell 1. Height is not part of the key.
        Key key{material, renderer->object().layer, int(std::floor(c.x / kCellSize)), int(std::floor(c.z / kCellSize)),
                mesh->colors.empty() ? 0 : 1};
        auto it = open.find(key);
        if (it == open.end() ||
            gBatches[it->second].mesh->vertices.size() + mesh->vertices.size() > kMaxBatchVertices) {
            Batch batch;
            batch.mesh = std::make_shared<Mesh>();
            batch.mesh->name = "static batch of " + material->name;
            batch.material = renderer->materials.front();
            batch.layer = renderer->object().layer;
            gBatches.push_back(std::move(batch));
            // Points the key at the new batch; a full one stays in gBatches but takes no more
            // members.
            it = open.insert_or_assign(key, gBatches.size() - 1).first;
        }
        Append(gBatches[it->second], *renderer, *mesh);
    }
    // A batch of one gains nothing.
    std::erase_if(gBatches, [](const Batch& b) { return b.members.size() < 2; });
    for (auto& batch : gBatches) {
        // The key separates meshes with colours from those without, so the first member speaks for
        // the batch. Without colours, the white filler from Append is removed again.
        bool baked = !batch.members.empty() && !batch.members.front().mesh->colors.empty();
        if (!baked) batch.mesh->colors.clear();
        batch.mesh->RecalculateBounds();
        // Flagged only after the single-member batches are gone, so a lone renderer goes on
        // drawing itself.
        for (auto& m : batch.members) m.renderer->batched = true;
    }
}

void Clear() {
    for (auto& batch : gBatches)
        for (auto& m : batch.members)
            if (MeshRenderer* r = m.renderer.Get()) r->batched = false;
    gBatches.clear();
}

void Collect(const Camera& camera, const Frustum& frustum,
             const std::function<void(const Bounds&, int, std::vector<DrawRequest>&)>& visit) {
    std::vector<DrawRequest> draws;
    for (auto& batch : gBatches) {
        // The layer is tested as a bit: layer 3 needs bit value 8 in the camera's mask.
        if (!(camera.cullingMask & (1 << batch.layer)) || !frustum.Intersects(batch.bounds)) continue;
        // Runs of members still drawn become one call each.
        bool baked = !batch.mesh->colors.empty();
        // The matrix is identity because Append already moved the vertices to world space.
        DrawRequest run{batch.mesh.get(), 0, batch.material.get(), Mat4(1), nullptr, baked};
        for (auto& m : batch.members) {
            bool drawn = StillMember(m) && frustum.Intersects(m.renderer->bounds());
            // Ranges join only when they touch. Members of 36, 36 and 24 indices start at 0, 36
            // and 72: all drawn, they make one run of 96; with the middle one out, two runs, at 0
            // and 72.
            if (drawn && run.indexCount && run.firstIndex + run.indexCount == m.firstIndex) {
                run.indexCount += m.indexCount;
                continue;
            }
            if (run.indexCount) draws.push_back(run);
            run.indexCount = 0;
            if (drawn) {
                run.firstIndex = m.firstIndex;
                run.indexCount = m.indexCount;
                m.renderer->MarkVisible(Renderer::currentFrame());
            }
        }
        if (run.indexCount) draws.push_back(run);
        // The list is reused for the next batch, so the visitor must copy what it wants to keep.
        if (!draws.empty()) visit(batch.bounds, batch.layer, draws);
        draws.clear();
    }
}

int BatchCount() { return int(gBatches.size()); }

}  // namespace eng::StaticBatcher
