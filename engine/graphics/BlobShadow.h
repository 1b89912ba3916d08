#pragma once
// A soft dark disc on the ground under a character, in place of a real
// shadow (a shadow map costs more than the whole scene). It lies at the
// object's height (or on the active terrain) under `follow`, which a ragdoll's
// hips can be.
#include "engine/graphics/Renderer.h"
#include "engine/scene/Ref.h"

#include <memory>

namespace eng {

class Object;

class BlobShadow : public Renderer {
public:
    float radius = 0.6f;    // metres
    float opacity = 0.55f;  // darkness at the centre, 0..1
    /// Lifts the disc off the floor against flicker, metres.
    float lift = 0.03f;
    Ref<Object> follow;

    Bounds bounds() const override;
    void CollectDraws(const Camera& camera, std::vector<DrawRequest>& out) override;

private:
    Vec3 Centre() const;
    std::shared_ptr<Material> material_;
};

}  // namespace eng
