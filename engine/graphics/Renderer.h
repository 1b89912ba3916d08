#pragma once
// The base of everything that draws in the 3D scene. A renderer holds its
// materials (shared: a change shows on every user; `material()` gives it a
// copy of its own), has world bounds for culling, and hands the renderer
// its draws for one camera.
#include "engine/core/Maths.h"
#include "engine/model/Model.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace eng {

class Camera;
class Material;
class Mesh;
class Texture;

/// The box around a box carried by a transform.
Bounds TransformBounds(const Bounds& local, const Mat4& transform);
/// The smallest box holding both.
Bounds Encapsulate(const Bounds& a, const Bounds& b);

/// One draw a renderer asks for: a submesh, its material and its pose.
struct DrawRequest {
    const Mesh* mesh = nullptr;
    int subMesh = 0;
    Material* material = nullptr;
    Mat4 objectToWorld{1};
    /// Three rows of a 3x4 matrix per bone, for GPU skinning; null for a static mesh.
    const std::vector<Vec4>* bones = nullptr;
    /// The mesh's colours are baked light (level geometry).
    bool baked = false;
    /// A run of indices in place of the submesh's (static batches); 0 draws the submesh.
    uint32_t firstIndex = 0, indexCount = 0;
    /// Replaces the material's "_MainTex" (a lighter figure's own picture).
    Texture* mainTexture = nullptr;
};

class Renderer : public Component {
public:
    /// One per submesh; a missing one leaves its submesh undrawn.
    std::vector<std::shared_ptr<Material>> materials;
    /// Draws later (on top) among transparent surfaces of equal distance.
    int sortingOrder = 0;

    std::shared_ptr<Material> sharedMaterial() const { return materials.empty() ? nullptr : materials.front(); }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    /// This renderer's own copy of its first material, made on first use.
    std::shared_ptr<Material> material();
    void SetMaterial(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }

    /// Where it is in the world, for culling; follows bones for skinned meshes.
    virtual Bounds bounds() const = 0;
    /// Appends what it draws for this camera.
    virtual void CollectDraws(const Camera& camera, std::vector<DrawRequest>& out) = 0;
    /// Some camera drew it in the last frame.
    bool isVisible() const { return visibleFrame_ + 1 >= currentFrame_; }

    /// Enabled renderers on active objects.
    static const std::vector<Renderer*>& All();

    Renderer() = default;
    /// A copy shares the materials but not an own copy of one.
    Renderer(const Renderer& other);
    void OnEnable() override;
    void OnDisable() override;
    ~Renderer() override;

    // Set by the renderer's frame.
    void MarkVisible(long long frame) { visibleFrame_ = frame; }
    static void SetCurrentFrame(long long frame) { currentFrame_ = frame; }
    /// Counts rendered frames (not world frames), so poses are taken once per render.
    static long long currentFrame() { return currentFrame_; }
    /// A level of detail group hides it from the camera being drawn.
    bool lodHidden = false;
    /// Left out of every camera's draws while it stays enabled (a body the
    /// game's camera has come inside).
    bool hidden = false;
    /// A static batch draws it for now.
    bool batched = false;

private:
    bool ownsMaterial_ = false;
    long long visibleFrame_ = -10;
    static inline long long currentFrame_ = 0;
};

}  // namespace eng
