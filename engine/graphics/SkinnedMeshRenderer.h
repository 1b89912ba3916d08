#pragma once
// Draws a skinned mesh on the GPU. Its bones are ordinary objects, found by
// name in the nearest tree around the renderer that holds the mesh's root
// bone, so a mesh from another template binds to this renderer's own
// skeleton. Bounds follow the bones (a ragdoll too).
#include "engine/graphics/Renderer.h"
#include "engine/scene/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {

class Object;

class SkinnedMeshRenderer : public Renderer {
public:
    std::string model;
    std::string mesh;
    /// Where the bone search starts (optional).
    Ref<Object> rootBone;

    SkinnedMeshRenderer() = default;
    /// A copy binds to the bones around it, not to the original's.
    SkinnedMeshRenderer(const SkinnedMeshRenderer& other);

    std::shared_ptr<Mesh> sharedMesh();
    /// Swaps the mesh and binds it to bones of the same names.
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);
    const std::vector<Ref<Object>>& bones();

    Bounds bounds() const override;
    void CollectDraws(const Camera& camera, std::vector<DrawRequest>& out) override;

private:
    void Bind();
    void UpdatePalette();
    std::shared_ptr<Mesh> mesh_;
    bool resolved_ = false;
    /// The model mesh_ was taken from: a template that names another model
    /// for an inherited renderer swaps the mesh (and the model's own material).
    std::string meshModel_;
    bool bound_ = false;
    std::vector<Ref<Object>> bones_;
    std::vector<Vec4> palette_;
    long long paletteFrame_ = -1;
};

}  // namespace eng
