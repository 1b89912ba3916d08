#pragma once
// Scene queries and the layer-pair table. Queries see every earlier change of
// pose, layer, activation or trigger flag (set by Collider::SetTrigger), also
// within the same frame and before the first step; a changed shape size is seen from the next step or
// SyncTransforms on. They hit triggers and character controllers, skip disabled and
// inactive colliders, and are filtered only by the layer mask. Directions
// need not be unit length; distances are metres.
#include "engine/core/Maths.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

namespace eng {

class Collider;
class Object;
class Rigidbody;

struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
    /// The collider's own object (not its root), and its body if it has one.
    Object* object() const;
    Rigidbody* rigidbody() const;
};

class Physics {
public:
    static constexpr uint32_t kAllLayers = 0xffffffffu;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    /// Rays longer than this are cut to it.
    static constexpr float kMaxRange = 100000;

    /// The nearest hit. A convex collider that contains the start is ignored;
    /// a start within 1 mm of its surface is not inside, and a ray pointing in
    /// hits it at distance 0.
    static bool Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance = kInfinity,
                        uint32_t layerMask = kAllLayers);
    static bool Raycast(Vec3 origin, Vec3 direction, float maxDistance = kInfinity, uint32_t layerMask = kAllLayers);
    /// Each collider once (its nearest hit), nearest first; ties by creation order.
    static std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance = kInfinity,
                                              uint32_t layerMask = kAllLayers);
    static bool Linecast(Vec3 start, Vec3 end, RaycastHit& hit, uint32_t layerMask = kAllLayers);
    static bool Linecast(Vec3 start, Vec3 end, uint32_t layerMask = kAllLayers);
    /// The nearest hit of a moving ball. `distance` is the centre's travel and
    /// `point` the contact on the surface; colliders the ball starts in are ignored.
    static bool SphereCast(Vec3 origin, float radius, Vec3 direction, RaycastHit& hit, float maxDistance = kInfinity,
                           uint32_t layerMask = kAllLayers);
    /// Every collider a capsule from point1 to point2 (sphere centres) touches
    /// on its way, once each, nearest first; those it starts in come at distance 0.
    static std::vector<RaycastHit> CapsuleCastAll(Vec3 point1, Vec3 point2, float radius, Vec3 direction,
                                                  float maxDistance = kInfinity, uint32_t layerMask = kAllLayers);
    /// Colliders touching a ball, once each, in creation order.
    static std::vector<Collider*> OverlapSphere(Vec3 center, float radius, uint32_t layerMask = kAllLayers);
    /// The same, less the colliders `keep` refuses. It is asked before the
    /// exact overlap test, so a search for a few among a crowd on the same
    /// layers pays only for those few.
    static std::vector<Collider*> OverlapSphere(Vec3 center, float radius, uint32_t layerMask,
                                                const std::function<bool(const Collider&)>& keep);
    static bool CheckSphere(Vec3 center, float radius, uint32_t layerMask = kAllLayers);

    /// The layer-pair table: whether colliders on two layers touch (contacts,
    /// collisions, trigger contacts and character controllers; never queries).
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);

    /// Metres per second squared; (0, -9.81, 0) by default.
    static Vec3 gravity();
    static void SetGravity(Vec3 gravity);

    /// Every enabled, solid, static collider on those layers as triangles in
    /// world space, three vertices each, wound clockwise seen from outside.
    static std::vector<Vec3> GatherStaticTriangles(uint32_t layerMask);

    /// Brings the physics world up to date with the scene now (queries do it themselves).
    static void SyncTransforms();
    /// Runs one fixed step now, with its trigger contacts; for tools and tests.
    static void Step(float seconds);
};

}  // namespace eng
