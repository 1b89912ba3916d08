#pragma once
// Exact tests against boxes, balls and capsules in their own frame (centred
// at the origin), so that rays starting on or in a surface behave as the game
// expects rather than as a general convex caster rounds them.
#include "engine/core/Maths.h"
#include "engine/physics/Collider.h"

namespace eng::physics_detail {

/// A start this close to a surface counts as outside.
inline constexpr float kSurfaceTolerance = 0.001f;

struct Primitive {
    ShapeKind kind = ShapeKind::Box;
    Vec3 halfExtents{0.5f};  // box
    float radius = 0.5f;     // sphere, capsule
    float halfSegment = 0;   // capsule: half the distance between its ball centres
    int axis = 1;            // capsule
    bool IsAnalytic() const {
        return kind == ShapeKind::Box || kind == ShapeKind::Sphere || kind == ShapeKind::Capsule;
    }
    /// The half extents of the axis-aligned box around it, in its frame.
    Vec3 LocalHalfBounds() const;
};

struct LocalHit {
    float distance = 0;
    Vec3 normal{0};
};

/// A ray from `origin` along the unit `direction`, up to `maxDistance`. False when
/// it misses or starts inside (deeper than the tolerance).
bool RayPrimitive(const Primitive& shape, Vec3 origin, Vec3 direction, float maxDistance, LocalHit& hit);
/// Whether a ball touches the shape.
bool BallTouchesPrimitive(const Primitive& shape, Vec3 center, float radius);
/// The closest point of a segment from a to b to point p.
Vec3 ClosestOnSegment(Vec3 a, Vec3 b, Vec3 p);

}  // namespace eng::physics_detail
