#pragma once
// Triangles the renderer draws: positions, normals, two coordinate sets,
// colours (the level's baked light), 32-bit indices in submeshes (one per
// material) and, for skinned meshes, bone weights with the bind poses. Made
// from a model's mesh or filled by code (grass, particles, terrain). Bounds
// are explicit once set, so a mesh whose shader moves its vertices keeps the
// bounds it was given.
#include "engine/core/Maths.h"
#include "engine/model/Model.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct SubMesh {
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

class Mesh {
public:
    Mesh() = default;
    Mesh(const Mesh&);  // a copy has no GPU buffers of its own yet
    Mesh& operator=(const Mesh&) = delete;
    ~Mesh();

    /// A model's mesh by name ("" or no match: its first); nullptr (logged)
    /// when the model is missing. Cached per model and name.
    static std::shared_ptr<Mesh> FromModel(std::string_view modelPath, std::string_view meshName);
    /// Converts one mesh of a loaded model, with its skin's bone names and bind poses.
    static std::shared_ptr<Mesh> FromModelData(const ModelAsset& model, int meshIndex);

    std::string name;
    /// The model file it was read from ("Models/Enemies/Gunman_Level0"); empty when made in code.
    std::string model;
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    std::vector<Vec2> uv, uv2;
    std::vector<Color> colors;  // linear
    /// Triangles, clockwise seen from the front.
    std::vector<uint32_t> indices;
    /// Ranges of `indices`; empty means one submesh of all of them.
    std::vector<SubMesh> subMeshes;

    // --- Skinning: up to four bones a vertex, indices into boneNames.
    std::vector<glm::u16vec4> boneIndices;
    std::vector<Vec4> boneWeights;
    std::vector<std::string> boneNames;
    /// From the mesh's space into each bone's space at rest.
    std::vector<Mat4> bindPoses;
    bool IsSkinned() const { return !boneNames.empty() && boneIndices.size() == vertices.size(); }
    /// How far each bone's vertices reach from it, for bounds that follow the bones.
    const std::vector<float>& BoneReach() const;

    int subMeshCount() const { return subMeshes.empty() ? 1 : static_cast<int>(subMeshes.size()); }
    SubMesh GetSubMesh(int index) const;
    int triangleCount() const { return static_cast<int>(indices.size() / 3); }

    const Bounds& bounds() const;
    /// Fixes the bounds; they no longer follow the vertices.
    void SetBounds(const Bounds& bounds);
    void RecalculateBounds();
    /// Smooth normals from the triangles around each vertex. Vertices are not
    /// welded, and a vertex of only degenerate triangles gets a finite up normal.
    void RecalculateNormals();

    /// Call after changing the arrays, so the renderer uploads them again.
    void MarkChanged() {
        ++version_;
        boneReach_.clear();
        if (!boundsFixed_) boundsStale_ = true;
    }
    uint64_t version() const { return version_; }
    /// The model material this mesh was made with (-1: none), for renderers without materials.
    int modelMaterial = -1;
    /// Static batches merge meshes into new ones that are never changed again.
    bool dynamic = false;

    // GPU buffers, owned by the renderer.
    struct Gpu {
        unsigned vao = 0, vertexBuffer = 0, indexBuffer = 0;
        unsigned context = 0;
        uint64_t version = 0;
    };
    mutable Gpu gpu;

private:
    mutable Bounds bounds_;
    mutable bool boundsStale_ = true;
    bool boundsFixed_ = false;
    uint64_t version_ = 1;
    mutable std::vector<float> boneReach_;
};

}  // namespace eng
