#pragma once
// The base of every collider: a shape on an object, solid or a trigger. The
// physics world follows the object's pose, layer and activation lazily: each
// query and each step first brings every changed collider up to date.
#include "engine/core/Maths.h"
#include "engine/model/Model.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace eng {

class Rigidbody;
namespace physics_detail {
struct Proxy;
class PhysicsWorld;
}  // namespace physics_detail

/// Triangles for mesh colliders, in the collider's local frame.
struct TriangleSoup {
    std::vector<Vec3> vertices;
    std::vector<uint32_t> indices;  // three per triangle
};

/// A height grid: `columns` x `rows` samples, row by row along z, each 0..1 of `size.y`.
struct HeightGrid {
    int columns = 0;
    int rows = 0;
    std::vector<float> heights;
};

enum class ShapeKind : uint8_t { Box, Sphere, Capsule, Mesh, ConvexMesh, Terrain };

/// What a collider looks like, in its object's frame before scaling. Two equal
/// descriptions give the same physics shape, so the world rebuilds on change.
struct ShapeDesc {
    ShapeKind kind = ShapeKind::Box;
    Vec3 center{0};
    Vec3 size{1};  // box edges; terrain extent (x, height, z)
    float radius = 0.5f;
    float height = 2;   // capsule, end to end
    int direction = 1;  // capsule axis: 0 x, 1 y, 2 z
    const TriangleSoup* mesh = nullptr;
    const HeightGrid* grid = nullptr;
    uint32_t version = 0;  // rises when the triangles or heights are replaced
    bool operator==(const ShapeDesc&) const = default;
};

/// Keeps the link to the physics world's record; a copied component starts unlinked.
class ProxyLink {
public:
    ProxyLink() = default;
    ProxyLink(const ProxyLink&) {}
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): copies nothing, so a self-copy is harmless
    ProxyLink& operator=(const ProxyLink&) { return *this; }
    physics_detail::Proxy* get() const { return proxy_; }
    void set(physics_detail::Proxy* proxy) { proxy_ = proxy; }

private:
    physics_detail::Proxy* proxy_ = nullptr;
};

/// A shape that queries find and that triggers and bodies touch.
class Collider : public Component {
public:
    /// Senses overlaps instead of blocking; queries still hit it. Change it
    /// at run time through SetTrigger, so that the next query sees it; a
    /// plain write shows from the next physics step.
    bool isTrigger = false;
    void SetTrigger(bool on);

    virtual ShapeDesc Shape() const = 0;
    /// World-space axis-aligned bounds, as the physics world sees them now.
    Bounds bounds() const;
    /// The body that moves this collider, if its object has one.
    Rigidbody* attachedRigidbody() const;
    /// Active in the hierarchy and enabled: the physics world sees it.
    bool live() const { return live_; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    ~Collider() override;

private:
    friend class physics_detail::PhysicsWorld;
    ProxyLink proxy_;
    bool live_ = false;
};

}  // namespace eng
