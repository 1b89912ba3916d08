/*
 * Holds the geometry work behind a mesh: submesh ranges, bounds, normals, bone reach and
 * conversion from model data. Bounds and bone reach are worked out when first asked for and kept
 * in mutable members, so code that edits the arrays must call MarkChanged to have them renewed.
 * FromModel finds a mesh by name and shares it through a cache, leaving the conversion to
 * FromModelData.
 */
#include "engine/graphics/Mesh.h"

#include "engine/core/Log.h"
#include "engine/graphics/Gpu.h"
#include "engine/resources/Resources.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace eng {

// Written out by hand, so a new field must be added here too. The GPU handles stay at zero on
// purpose: each destructor hands its mesh to gpu::DeleteMesh, and copied handles would be deleted
// twice.
Mesh::Mesh(const Mesh& other)
    : name(other.name),
      vertices(other.vertices),
      normals(other.normals),
      uv(other.uv),
      uv2(other.uv2),
      colors(other.colors),
      indices(other.indices),
      subMeshes(other.subMeshes),
      boneIndices(other.boneIndices),
      boneWeights(other.boneWeights),
      boneNames(other.boneNames),
      bindPoses(other.bindPoses),
      modelMaterial(other.modelMaterial),
      dynamic(other.dynamic),
      bounds_(other.bounds_),
      boundsStale_(other.boundsStale_),
      boundsFixed_(other.boundsFixed_) {}

Mesh::~Mesh() { gpu::DeleteMesh(*this); }

SubMesh Mesh::GetSubMesh(int index) const {
    // Without submeshes the index is not looked at; any value gives the whole list.
    if (subMeshes.empty()) return {0, uint32_t(indices.size())};
    if (index < 0 || index >= int(subMeshes.size())) return {};
    SubMesh s = subMeshes[size_t(index)];
    // A range past the end of the indices draws what exists of it.
    uint32_t total = uint32_t(indices.size());
    // The start is clamped first so the subtraction below cannot wrap. With 36 indices, {30, 12}
    // becomes {30, 6} and {40, 6} becomes {36, 0}.
    s.firstIndex = std::min(s.firstIndex, total);
    s.indexCount = std::min(s.indexCount, total - s.firstIndex);
    return s;
}

const Bounds& Mesh::bounds() const {
    if (boundsStale_ && !boundsFixed_) {
        Bounds b;
        if (!vertices.empty()) {
            // Starting from a real vertex keeps the origin out of the box when the mesh lies away
            // from it.
            b.min = b.max = vertices.front();
            for (auto& v : vertices) {
                b.min = glm::min(b.min, v);
                b.max = glm::max(b.max, v);
            }
        }
        bounds_ = b;
        boundsStale_ = false;
    }
    return bounds_;
}

void Mesh::SetBounds(const Bounds& bounds) {
    bounds_ = bounds;
    boundsFixed_ = true;
    boundsStale_ = false;
}

void Mesh::RecalculateBounds() {
    // The fixed flag has to go first, or bounds() would return the old box unchanged.
    boundsFixed_ = false;
    boundsStale_ = true;
    bounds();
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vec3(0));
    // One or two indices left over at the end form no triangle and are passed over.
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        uint32_t a = indices[t], b = indices[t + 1], c = indices[t + 2];
        if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
        // Clockwise triangles face the viewer in a left-handed frame, so the
        // front normal is (b - a) x (c - a). Its length weighs larger triangles more.
        Vec3 n = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    for (auto& n : normals) {
        float length = glm::length(n);
        // Opposing or degenerate triangles can sum to almost nothing, and dividing by that length
        // would give NaN or huge normals.
        n = (length > 1e-12f && std::isfinite(length)) ? n / length : Vec3(0, 1, 0);
    }
    MarkChanged();
}

const std::vector<float>& Mesh::BoneReach() const {
    // An empty list means not worked out yet; MarkChanged empties it again. IsSkinned also
    // guarantees a boneIndices entry for each vertex read below.
    if (!boneReach_.empty() || !IsSkinned()) return boneReach_;
    // -1 marks a bone that carries no vertex; any real distance, even 0, replaces it.
    boneReach_.assign(boneNames.size(), -1.0f);
    for (size_t i = 0; i < vertices.size(); ++i) {
        // The bone with the largest weight carries the vertex.
        const Vec4& w = i < boneWeights.size() ? boneWeights[i] : Vec4(1, 0, 0, 0);
        int k = 0;
        // Ties keep the earlier slot: weights (0.4, 0.4, 0.2, 0) choose slot 0.
        for (int j = 1; j < 4; ++j)
            if (w[j] > w[k]) k = j;
        size_t bone = boneIndices[i][k];
        if (bone >= bindPoses.size()) continue;
        // Measured from the bone's own origin at rest, so a vertex at (0, 3, 4) in bone space
        // gives a reach of 5.
        Vec3 local = math::TransformPoint(bindPoses[bone], vertices[i]);
        boneReach_[bone] = std::max(boneReach_[bone], glm::length(local));
    }
    return boneReach_;
}

// ------------------------------------------------------------------ from models

std::shared_ptr<Mesh> Mesh::FromModelData(const ModelAsset& model, int meshIndex) {
    if (meshIndex < 0 || meshIndex >= int(model.meshes.size())) return nullptr;
    const MeshData& data = model.meshes[size_t(meshIndex)];
    auto mesh = std::make_shared<Mesh>();
    mesh->name = data.name;
    mesh->model = model.path;
    mesh->vertices = data.positions;
    mesh->normals = data.normals;
    mesh->uv = data.uv0;
    mesh->uv2 = data.uv1;
    mesh->colors.reserve(data.colors.size());
    for (auto& c : data.colors) mesh->colors.push_back(Color::FromVec4(c));
    mesh->indices = data.indices;
    mesh->modelMaterial = data.material;
    if (data.skin >= 0 && data.skin < int(model.skins.size())) {
        const SkinData& skin = model.skins[size_t(data.skin)];
        // A bad node still adds an empty name, because the joint numbers index this list by
        // position.
        for (int node : skin.bones)
            mesh->boneNames.push_back(node >= 0 && node < int(model.nodes.size()) ? model.nodes[size_t(node)].name
                                                                                  : "");
        mesh->bindPoses = skin.inverseBindPoses;
        // Bones without a bind pose get the identity, keeping both lists the same length.
        mesh->bindPoses.resize(mesh->boneNames.size(), Mat4(1));
        mesh->boneIndices = data.joints;
        mesh->boneWeights = data.weights;
    }
    // Equal corners count as no bounds given, and they are then computed from the vertices. Bounds
    // fixed here survive the MarkChanged inside RecalculateNormals.
    if (data.bounds.min != data.bounds.max) mesh->SetBounds(data.bounds);
    if (mesh->normals.size() != mesh->vertices.size()) mesh->RecalculateNormals();
    return mesh;
}

std::shared_ptr<Mesh> Mesh::FromModel(std::string_view modelPath, std::string_view meshName) {
    auto model = Resources::Load<ModelAsset>(modelPath);
    if (!model) {
        Log::Error("Mesh '{}': no model '{}'", meshName, modelPath);
        return nullptr;
    }
    // Converted once per model and name, as long as someone holds the mesh.
    struct Entry {
        std::weak_ptr<ModelAsset> model;
        std::weak_ptr<Mesh> mesh;
    };
    static std::map<std::pair<const ModelAsset*, std::string>, Entry> cache;
    std::pair<const ModelAsset*, std::string> key{model.get(), std::string(meshName)};
    // The address alone does not identify a model, since a new one may reuse a freed one's; the
    // weak pointer confirms it is the same object.
    if (auto it = cache.find(key); it != cache.end() && it->second.model.lock() == model)
        if (auto mesh = it->second.mesh.lock()) return mesh;
    int index = 0;
    for (size_t i = 0; i < model->meshes.size(); ++i) {
        if (model->meshes[i].name == meshName) {
            index = int(i);
            break;
        }
    }
    if (model->meshes.empty()) {
        Log::Error("Model '{}' holds no mesh", modelPath);
        return nullptr;
    }
    // An empty name asks for the first mesh and is no error. An unmatched name is logged but still
    // gets mesh 0.
    if (!meshName.empty() && model->meshes[size_t(index)].name != meshName)
        Log::Error("Model '{}' has no mesh '{}'", modelPath, meshName);
    auto mesh = FromModelData(*model, index);
    cache[key] = {model, mesh};
    return mesh;
}

}  // namespace eng
