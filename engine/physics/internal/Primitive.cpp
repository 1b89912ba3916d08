/*
 * Answers ray and ball queries against boxes, spheres and capsules by exact formulas, in the
 * shape's own frame with its centre at the origin. RayPrimitive and BallTouchesPrimitive pick the
 * test by kind and report no hit for any kind without one. A ray that starts deeper inside than
 * kSurfaceTolerance misses, so a shape is not hit from within. Ray directions must have unit
 * length, and hit is written only when the result is true. Nothing here keeps state between calls.
 */
#include "engine/physics/internal/Primitive.h"

#include <cmath>
#include <limits>

namespace eng::physics_detail {
namespace {

Vec3 AxisVector(int axis) {
    Vec3 v(0);
    v[axis] = 1;
    return v;
}

// Solves t² + 2bt + c = 0, where the unit direction makes the leading factor 1. Only the nearer
// root counts, so a start inside the sphere gives a negative t and fails. From (-3,0,0) along +x
// at radius 1: b = -3, c = 8, disc = 1, t = 2.
bool RaySphere(Vec3 center, float radius, Vec3 origin, Vec3 direction, float& t) {
    Vec3 oc = origin - center;
    float b = glm::dot(oc, direction);
    float c = glm::dot(oc, oc) - radius * radius;
    float disc = b * b - c;
    if (disc < 0) return false;
    t = -b - std::sqrt(disc);
    return t >= 0;
}

// A start in the thin shell around the surface hits at 0 when the ray points inward.
bool ShellHit(Vec3 outward, Vec3 direction, LocalHit& hit) {
    if (glm::dot(direction, outward) >= 0) return false;
    hit.distance = 0;
    hit.normal = outward;
    return true;
}

bool RayBox(Vec3 h, Vec3 o, Vec3 d, float maxDistance, LocalHit& hit) {
    Vec3 depth = h - glm::abs(o);
    bool inside = depth.x >= 0 && depth.y >= 0 && depth.z >= 0;
    if (inside) {
        // The smallest depth marks the nearest face; ties go to the lower axis.
        int face = depth.x <= depth.y && depth.x <= depth.z ? 0 : (depth.y <= depth.z ? 1 : 2);
        if (depth[face] > kSurfaceTolerance) return false;
        Vec3 n(0);
        n[face] = o[face] >= 0 ? 1.f : -1.f;
        return ShellHit(n, d, hit);
    }
    float tEnter = -std::numeric_limits<float>::infinity(), tExit = std::numeric_limits<float>::infinity();
    int enterAxis = 0;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to these two faces never crosses them, so only its start decides, and the
        // division by a tiny d[i] is avoided.
        if (std::abs(d[i]) < 1e-12f) {
            if (std::abs(o[i]) > h[i]) return false;
            continue;
        }
        float t1 = (-h[i] - o[i]) / d[i], t2 = (h[i] - o[i]) / d[i];
        if (t1 > t2) std::swap(t1, t2);
        // The last slab entered is where the ray meets the box. With h = 1, o = (-3,0.5,0) and d =
        // +x, only x sets it: distance 2, normal -x.
        if (t1 > tEnter) {
            tEnter = t1;
            enterAxis = i;
        }
        tExit = std::min(tExit, t2);
        if (tEnter > tExit) return false;
    }
    if (tEnter < 0 || tEnter > maxDistance) return false;
    hit.distance = tEnter;
    hit.normal = Vec3(0);
    hit.normal[enterAxis] = d[enterAxis] > 0 ? -1.f : 1.f;
    return true;
}

bool RayBall(float r, Vec3 o, Vec3 d, float maxDistance, LocalHit& hit) {
    float dist = glm::length(o);
    if (dist <= r) {
        // The zero check guards the division below when the radius is within the tolerance.
        if (dist < r - kSurfaceTolerance || dist == 0) return false;
        return ShellHit(o / dist, d, hit);
    }
    float t;
    if (!RaySphere(Vec3(0), r, o, d, t) || t > maxDistance) return false;
    hit.distance = t;
    hit.normal = (o + d * t) / r;
    return true;
}

bool RayCapsule(const Primitive& s, Vec3 o, Vec3 d, float maxDistance, LocalHit& hit) {
    Vec3 axis = AxisVector(s.axis);
    Vec3 a = -axis * s.halfSegment, b = axis * s.halfSegment;
    Vec3 closest = ClosestOnSegment(a, b, o);
    float dist = glm::length(o - closest);
    if (dist <= s.radius) {
        if (dist < s.radius - kSurfaceTolerance || dist == 0) return false;
        return ShellHit((o - closest) / dist, d, hit);
    }
    float best = std::numeric_limits<float>::infinity();
    Vec3 bestNormal(0);
    // The side: the ray against the infinite cylinder, kept within the segment.
    Vec3 op = o - axis * glm::dot(o, axis), dp = d - axis * glm::dot(d, axis);
    float qa = glm::dot(dp, dp);
    // A ray along the axis cannot enter through the side, and qa would be a zero divisor; the end
    // balls decide alone.
    if (qa > 1e-12f) {
        float qb = glm::dot(op, dp), qc = glm::dot(op, op) - s.radius * s.radius;
        float disc = qb * qb - qa * qc;
        if (disc >= 0) {
            float t = (-qb - std::sqrt(disc)) / qa;
            float along = glm::dot(o + d * t, axis);
            if (t >= 0 && std::abs(along) <= s.halfSegment) {
                best = t;
                Vec3 p = o + d * t;
                bestNormal = glm::normalize(p - axis * along);
            }
        }
    }
    // Whole balls suffice: from an outside start, the smallest t over side and balls is the
    // capsule's surface.
    for (Vec3 end : {a, b}) {
        float t;
        if (RaySphere(end, s.radius, o, d, t) && t < best) {
            best = t;
            bestNormal = glm::normalize(o + d * t - end);
        }
    }
    if (best > maxDistance) return false;
    hit.distance = best;
    hit.normal = bestNormal;
    return true;
}

}  // namespace

Vec3 Primitive::LocalHalfBounds() const {
    switch (kind) {
        case ShapeKind::Box: return halfExtents;
        case ShapeKind::Capsule: {
            // Radius 0.5, halfSegment 1 and axis 1 give (0.5, 1.5, 0.5).
            Vec3 h(radius);
            h[axis] += halfSegment;
            return h;
        }
        default: return Vec3(radius);
    }
}

Vec3 ClosestOnSegment(Vec3 a, Vec3 b, Vec3 p) {
    Vec3 ab = b - a;
    float len2 = glm::dot(ab, ab);
    // Equal ends would divide by zero; a capsule without a segment thus acts as a ball.
    if (len2 <= 0) return a;
    float t = std::clamp(glm::dot(p - a, ab) / len2, 0.f, 1.f);
    return a + ab * t;
}

bool RayPrimitive(const Primitive& shape, Vec3 origin, Vec3 direction, float maxDistance, LocalHit& hit) {
    switch (shape.kind) {
        case ShapeKind::Box: return RayBox(shape.halfExtents, origin, direction, maxDistance, hit);
        case ShapeKind::Sphere: return RayBall(shape.radius, origin, direction, maxDistance, hit);
        case ShapeKind::Capsule: return RayCapsule(shape, origin, direction, maxDistance, hit);
        default: return false;
    }
}

bool BallTouchesPrimitive(const Primitive& shape, Vec3 center, float radius) {
    switch (shape.kind) {
        case ShapeKind::Box: {
            // A centre inside the box clamps to itself, so the gap is zero and it touches.
            Vec3 nearest = glm::clamp(center, -shape.halfExtents, shape.halfExtents);
            Vec3 gap = center - nearest;
            return glm::dot(gap, gap) <= radius * radius;
        }
        case ShapeKind::Sphere: return glm::length(center) <= radius + shape.radius;
        case ShapeKind::Capsule: {
            Vec3 axis = AxisVector(shape.axis) * shape.halfSegment;
            return glm::length(center - ClosestOnSegment(-axis, axis, center)) <= radius + shape.radius;
        }
        default: return false;
    }
}

}  // namespace eng::physics_detail
