// Trigger contacts after each step. Only colliders whose object listens
// (has a component with a trigger step) are tested, each against everything
// it overlaps where one side is a trigger; each listener hears about its own
// contacts, so the cost follows the listeners, not the bones.
#include "engine/physics/internal/PhysicsWorld.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/World.h"

#include <btBulletDynamicsCommon.h>

namespace eng::physics_detail {
namespace {

// A component counts only between its creation and its destruction; one such listener is enough
// for the object's colliders to be tested.
bool Listens(const Object& o) {
    for (auto& c : o.components()) {
        auto& life = c->lifecycle();
        if (life.created && !life.destroyed && (c->GetClass().steps & kStepTrigger)) return true;
    }
    return false;
}

class TouchCollector : public btCollisionWorld::ContactResultCallback {
public:
    TouchCollector(const PhysicsWorld& world, const Proxy& self, std::vector<Proxy*>& out)
        : world_(world), self_(self), out_(out) {}

    // Runs before the narrow test and drops pairs of two solid colliders, which can make no
    // trigger contact.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const Proxy* other = PhysicsWorld::ProxyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return other && other != &self_ && other->inWorld && (self_.trigger || other->trigger) &&
               world_.LayersCollide(self_.layer, other->layer);
    }

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        if (cp.getDistance() > 0) return 0;
        // Bullet may pass the tested object as either side, so the other one is found by
        // comparing.
        const btCollisionObject* other =
            a->getCollisionObject() == self_.object.get() ? b->getCollisionObject() : a->getCollisionObject();
        // Each contact point adds the proxy again; CollectTriggerContacts removes the repeats.
        if (Proxy* p = PhysicsWorld::ProxyOf(other)) out_.push_back(p);
        return 0;
    }

private:
    const PhysicsWorld& world_;
    const Proxy& self_;
    std::vector<Proxy*>& out_;
};

// Everything a fast trigger body passed through during the step.
class PathCollector : public btCollisionWorld::ConvexResultCallback {
public:
    PathCollector(const PhysicsWorld& world, const Proxy& self, std::vector<Proxy*>& out)
        : world_(world), self_(self), out_(out) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const Proxy* other = PhysicsWorld::ProxyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        // Needs no trigger test, because the collector is used only for a proxy that is itself a
        // trigger.
        return other && other != &self_ && other->inWorld && world_.LayersCollide(self_.layer, other->layer);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool) override {
        if (Proxy* p = PhysicsWorld::ProxyOf(result.m_hitCollisionObject)) out_.push_back(p);
        return 1;  // keep looking past this one
    }

private:
    const PhysicsWorld& world_;
    const Proxy& self_;
    std::vector<Proxy*>& out_;
};

}  // namespace

// Compares this step's contacts with touching_, the sorted pairs of the previous call, and queues
// a delivery for each. No handler runs here, so the proxy list cannot change during the loop.
void PhysicsWorld::CollectTriggerContacts() {
    std::vector<Pair> touching;
    deliveries_.clear();
    std::vector<Proxy*> others;
    for (auto& pp : proxies_) {
        Proxy& p = *pp;
        if (!p.inWorld || !Listens(p.collider->object())) continue;
        others.clear();
        TouchCollector touches(*this, p, others);
        dynamicsWorld().contactTest(p.object.get(), touches);
        // Bullet can sweep only convex shapes, and this test is also what makes the cast below
        // valid.
        if (p.trigger && p.kind == Kind::Dynamic && p.shape->isConvex()) {
            Vec3 end = FromBt(p.object->getWorldTransform().getOrigin());
            // The contact test sees the final pose alone, so a body that moved is also swept from
            // its pose at the start of the step. Without this, a thin collider crossed within one
            // step would go unnoticed.
            if (end != p.stepStartCenter) {
                PathCollector path(*this, p, others);
                dynamicsWorld().convexSweepTest(static_cast<btConvexShape*>(p.shape.get()),
                                                MakeTransform(p.stepStartCenter, p.stepStartRotation),
                                                p.object->getWorldTransform(), path);
            }
        }
        // Ordering by proxy makes deliveries repeatable and puts repeats side by side, which
        // std::unique needs.
        std::sort(others.begin(), others.end(), [](Proxy* a, Proxy* b) { return a->order < b->order; });
        others.erase(std::unique(others.begin(), others.end()), others.end());
        for (Proxy* other : others) {
            // The listener comes first in the pair, so two colliders that both listen have
            // separate entries and each gets its own enter.
            Pair key{p.collider->Id(), other->collider->Id()};
            bool enter = !std::binary_search(touching_.begin(), touching_.end(), key);
            touching.push_back(key);
            // Handles are queued instead of pointers, since a handler may destroy a collider
            // before its turn comes.
            deliveries_.push_back({p.handle, other->handle, enter});
        }
    }
    // The binary search in the next call relies on this order. Pairs that stopped touching are
    // absent from the new list, so a later contact counts as an enter again.
    std::sort(touching.begin(), touching.end());
    touching_ = std::move(touching);
}

void PhysicsWorld::DeliverTriggerContacts() {
    // The queue is moved to a local first, so a handler that causes it to be refilled cannot
    // disturb the loop.
    std::vector<Delivery> deliveries = std::move(deliveries_);
    deliveries_.clear();
    for (const Delivery& d : deliveries) {
        // A handler earlier in this step may have switched either side off.
        auto* listener = dynamic_cast<Collider*>(Entity::Resolve(d.listener));
        auto* other = dynamic_cast<Collider*>(Entity::Resolve(d.other));
        // Both sides are looked up anew for each delivery, and the contact is dropped if either is
        // gone or no longer live.
        if (!listener || !other || !listener->live() || !other->live()) continue;
        World::Get().DeliverTrigger(&listener->object(), other, d.enter);
    }
}

}  // namespace eng::physics_detail
