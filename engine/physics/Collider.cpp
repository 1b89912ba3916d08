/*
 * Registers a collider with the physics world at creation, reports enabling, disabling and
 * SetTrigger changes to it, and answers bounds and body lookups from the world's proxy where it
 * can.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/PhysicsWorld.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"

namespace eng {

using physics_detail::PhysicsWorld;

COMPONENT(Collider, Component) { FIELD(isTrigger); }

void Collider::OnCreate() { PhysicsWorld::Get().AddCollider(this); }
void Collider::OnEnable() {
    live_ = true;
    if (auto* world = PhysicsWorld::Existing()) world->CollidersChanged();
}

void Collider::OnDisable() {
    live_ = false;
    if (auto* world = PhysicsWorld::Existing()) world->CollidersChanged();
}

void Collider::SetTrigger(bool on) {
    if (isTrigger == on) return;
    isTrigger = on;
    if (auto* world = PhysicsWorld::Existing()) world->CollidersChanged();
}

void Collider::OnDestroy() {
    live_ = false;
    if (auto* world = PhysicsWorld::Existing()) world->RemoveCollider(this);
}

Collider::~Collider() {
    // A copied collider starts without a proxy, so one that was never registered skips the world
    // here.
    if (!proxy_.get()) return;
    if (auto* world = PhysicsWorld::Existing()) world->RemoveCollider(this);
}

Bounds Collider::bounds() const {
    auto* self = const_cast<Collider*>(this);
    // Syncing first makes a pose changed this frame count; with no linked proxy the result is a
    // zero-size box at the object's origin.
    if (auto* world = PhysicsWorld::Existing()) world->SyncOne(self);
    auto* p = proxy_.get();
    if (!p || !p->object) {
        Vec3 at = object().position();
        return {at, at};
    }
    return physics_detail::WorldBounds(*p);
}

Rigidbody* Collider::attachedRigidbody() const {
    auto* p = proxy_.get();
    // While relink is set the cached body may be out of date, so the object is searched instead.
    if (p && !p->relink) return p->body;
    return GetComponent<Rigidbody>();
}

}  // namespace eng
