// What a character controller asks of the world: where its capsule overlaps
// solid colliders, and what it meets on the way to a new place. Triggers and
// layers that the table keeps apart never block it.
#include "engine/physics/internal/PhysicsWorld.h"
#include "engine/scene/Object.h"

#include <btBulletDynamicsCommon.h>

namespace eng::physics_detail {
namespace {

// A character is not blocked by what it carries: colliders below its own object.
bool Carried(const Proxy& self, const Proxy& other) {
    // Climbs from the other collider's object to the root. The walk starts at the object itself,
    // so further colliders on the character's own object count as carried too.
    const Object* carrier = self.collider->GetObject();
    for (const Object* o = other.collider->GetObject(); o; o = o->parent())
        if (o == carrier) return true;
    return false;
}

// Shared by both collectors below. The layer is passed in rather than read from self, and the
// cheap tests come before the walk up the hierarchy.
bool Blocks(const PhysicsWorld& world, const Proxy& self, const Proxy* other, int layer) {
    return other && other != &self && other->inWorld && !other->trigger && world.LayersCollide(layer, other->layer) &&
           !Carried(self, *other);
}

// Gathers one contact per collider, keeping the deepest. If a floor reports depths of 0.01 and
// 0.03, a single entry of 0.03 is left with that point's normal.
class OverlapCollector : public btCollisionWorld::ContactResultCallback {
public:
    OverlapCollector(const PhysicsWorld& world, const Proxy& self, const btCollisionObject& probe, int layer)
        : world_(world), self_(self), probe_(probe), layer_(layer) {}

    // Replaces Bullet's group and mask test, so Blocks alone decides what the probe meets.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Blocks(world_, self_, PhysicsWorld::ProxyOf(static_cast<btCollisionObject*>(proxy->m_clientObject)),
                      layer_);
    }

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        // Bullet reports overlap as a negative distance; touching without depth is not a contact
        // here.
        float depth = -cp.getDistance();
        if (depth <= 0) return 0;
        // Bullet may pass the pair in either order. The normal has to point from the other
        // collider toward the capsule, so it is flipped when the probe is the second object.
        bool probeIsA = a->getCollisionObject() == &probe_;
        Proxy* other = PhysicsWorld::ProxyOf(probeIsA ? b->getCollisionObject() : a->getCollisionObject());
        if (!other) return 0;
        // Bullet's normal points from the second object toward the first.
        Vec3 normal = FromBt(cp.m_normalWorldOnB) * (probeIsA ? 1.f : -1.f);
        for (auto& c : found)
            if (c.collider == other->collider) {
                if (depth > c.depth) c = {other->collider, normal, depth};
                return 0;
            }
        found.push_back({other->collider, normal, depth});
        return 0;
    }

    std::vector<Contact> found;

private:
    const PhysicsWorld& world_;
    const Proxy& self_;
    const btCollisionObject& probe_;
    int layer_;
};

// Keeps the earliest hit that opposes the movement. Returning m_closestHitFraction unchanged tells
// Bullet to go on looking as if the hit had not happened.
class FirstBlock : public btCollisionWorld::ConvexResultCallback {
public:
    FirstBlock(const PhysicsWorld& world, const Proxy& self, int layer, Vec3 direction)
        : world_(world), self_(self), layer_(layer), direction_(direction) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Blocks(world_, self_, PhysicsWorld::ProxyOf(static_cast<btCollisionObject*>(proxy->m_clientObject)),
                      layer_);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
        // Depending on the shape, the normal arrives in world space or in the hit object's space;
        // the latter is turned by the object's rotation first.
        Vec3 normal = FromBt(r.m_hitNormalLocal);
        if (!normalInWorld)
            normal = FromBt(r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal);
        // A surface the capsule is already leaving does not stop it.
        if (glm::dot(normal, direction_) >= -1e-4f) return m_closestHitFraction;
        if (r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        result.hit = true;
        result.fraction = r.m_hitFraction;
        result.normal = glm::normalize(normal);
        result.point = FromBt(r.m_hitPointLocal);
        Proxy* p = PhysicsWorld::ProxyOf(r.m_hitCollisionObject);
        result.collider = p ? p->collider : nullptr;
        return r.m_hitFraction;
    }

    SweepResult result;

private:
    const PhysicsWorld& world_;
    const Proxy& self_;
    int layer_;
    Vec3 direction_;
};

}  // namespace

// Tests a temporary capsule that is never added to the world. The probe has no user pointer, so
// ProxyOf gives null for it.
std::vector<Contact> PhysicsWorld::CapsuleContacts(const Proxy& self, Vec3 center, Quat rotation, float radius,
                                                   float halfSegment, int layer) {
    // Bullet takes the length between the cap centres. Radius 0.3 and halfSegment 0.6 make a
    // capsule 1.8 m tall.
    btCapsuleShape capsule(radius, 2 * halfSegment);
    btCollisionObject probe;
    probe.setCollisionShape(&capsule);
    probe.setWorldTransform(MakeTransform(center, rotation));
    OverlapCollector collect(*this, self, probe, layer);
    dynamicsWorld().contactTest(&probe, collect);
    // Bullet's reporting order depends on its internal tree; sorting by registration order gives
    // callers the same sequence for the same scene.
    std::sort(collect.found.begin(), collect.found.end(), [](const Contact& a, const Contact& b) {
        return ProxyOf(a.collider)->order < ProxyOf(b.collider)->order;
    });
    return std::move(collect.found);
}

// The result's fraction is the share of the path covered: 0.25 on a 2 m path means contact after
// 0.5 m.
SweepResult PhysicsWorld::SweepCapsule(const Proxy& self, Vec3 from, Vec3 to, Quat rotation, float radius,
                                       float halfSegment, int layer) {
    Vec3 path = to - from;
    // A path under a micrometre has no usable direction to normalise, so it counts as no hit.
    if (glm::dot(path, path) < 1e-12f) return {};
    btCapsuleShape capsule(radius, 2 * halfSegment);
    FirstBlock first(*this, self, layer, glm::normalize(path));
    dynamicsWorld().convexSweepTest(&capsule, MakeTransform(from, rotation), MakeTransform(to, rotation), first);
    return first.result;
}

}  // namespace eng::physics_detail
