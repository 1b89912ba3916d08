#pragma once
// Draws a mesh: a model's (`model: Models/Crate`, `mesh: Crate`), a mesh
// filter's on the same object, or one made by code. Without materials it
// uses the model's own. Static renderers (level geometry) are merged into
// batches when the scene has loaded.
#include "engine/graphics/Renderer.h"

#include <memory>
#include <string>

namespace eng {

/// Holds a mesh for the mesh renderer beside it.
class MeshFilter : public Component {
public:
    std::string model;
    std::string mesh;
    std::shared_ptr<Mesh> sharedMesh();
    void SetMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

private:
    std::shared_ptr<Mesh> mesh_;
    bool resolved_ = false;
};

class MeshRenderer : public Renderer {
public:
    std::string model;
    std::string mesh;
    /// Never moves: baked light, static batching.
    bool isStatic = false;

    /// The mesh drawn: set by code, else the mesh filter's, else the model's.
    std::shared_ptr<Mesh> sharedMesh();
    void SetMesh(std::shared_ptr<Mesh> mesh);

    /// Takes the mesh and the model's materials here, not at the first draw:
    /// what the renderer holds is the same whether or not a camera saw it.
    void OnCreate() override;
    Bounds bounds() const override;
    void CollectDraws(const Camera& camera, std::vector<DrawRequest>& out) override;

private:
    void ResolveMaterials(const Mesh& mesh);
    std::shared_ptr<Mesh> mesh_;
    bool resolved_ = false;
};

}  // namespace eng
