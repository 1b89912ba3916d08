#pragma once
// Draws a skinned mesh on the GPU. Its bones are ordinary objects, found by
// name in the nearest tree around the renderer that holds the mesh's root
// bone, so a mesh from another template binds to this renderer's own
// skeleton. Bounds follow the bones (a ragdoll too). A model "X" may come
// with "X_Far", a lighter figure of the same mesh on the same bones with a
// picture of its own: it is drawn in the mesh's place, with the renderer's
// materials, wherever the figure covers little of the screen.
#include "engine/graphics/Renderer.h"
#include "engine/scene/Ref.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Object;
class Texture;

class SkinnedMeshRenderer : public Renderer {
public:
    /// The lighter figure is drawn below this fraction of the screen's
    /// height (after the quality's level-of-detail bias): a person 2 m tall
    /// about 13 m away at a 60 degree view.
    static constexpr float kFarBelow = 0.2f;
    static constexpr std::string_view kFarSuffix = "_Far";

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

    /// Takes the mesh and the model's materials here, not at the first draw:
    /// what the renderer holds is the same whether or not a camera saw it.
    void OnCreate() override;
    Bounds bounds() const override;
    void CollectDraws(const Camera& camera, std::vector<DrawRequest>& out) override;

private:
    /// The lighter figure of one mesh, once looked for.
    struct FarFigure {
        const Mesh* of = nullptr;
        std::shared_ptr<Mesh> mesh;  // null: the mesh has none
        std::shared_ptr<Texture> picture;
        std::vector<Vec4> palette;
        long long paletteFrame = -1;
    };
    void Bind();
    void FindFarFigure();
    /// The lighter figure this camera sees in place of the mesh, or null.
    FarFigure* FarFigureFor(const Camera& camera);
    void UpdatePalette(const Mesh& mesh, std::vector<Vec4>& palette);
    /// The palette brought up to this frame once, however many draws ask.
    const std::vector<Vec4>* PaletteFor(const Mesh& mesh, std::vector<Vec4>& palette, long long& frame);
    std::shared_ptr<Mesh> mesh_;
    bool resolved_ = false;
    /// The model mesh_ was taken from: a template that names another model
    /// for an inherited renderer swaps the mesh (and the model's own material).
    std::string meshModel_;
    bool bound_ = false;
    std::vector<Ref<Object>> bones_;
    std::vector<Vec4> palette_;
    long long paletteFrame_ = -1;
    FarFigure far_;
};

}  // namespace eng
