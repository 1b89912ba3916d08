/*
 * Holds a body's settings and collects what callers ask of it in pending_, which PhysicsWorld
 * takes and empties in its next step. Nothing here calls Bullet directly. The velocity getters
 * fold waiting requests into the last simulated values, so a caller can read back what it has just
 * set. Kinematic bodies drop forces and velocities but accept moves. Creation and destruction make
 * the physics world match bodies to colliders again.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/internal/PhysicsWorld.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"

namespace eng {

using physics_detail::PhysicsWorld;

COMPONENT(Rigidbody, Component) {
    FIELD(mass);
    FIELD(drag);
    FIELD(angularDrag);
    FIELD(useGravity);
    FIELD(isKinematic);
    FIELD(freezeRotation);
    FIELD(continuousCollision);
}

void Rigidbody::OnCreate() { PhysicsWorld::Get().RelinkBodies(GetObject()); }

void Rigidbody::OnDestroy() {
    if (auto* world = PhysicsWorld::Existing()) world->RelinkBodies(GetObject(), this);
}

// Passes no object, only this pointer, so that no physics record keeps pointing at freed memory.
Rigidbody::~Rigidbody() {
    if (auto* world = PhysicsWorld::Existing()) world->RelinkBodies(nullptr, this);
}

bool Rigidbody::Refuse(const char* what, Vec3 value) const {
    return physics_detail::RefuseNonFinite(GetObject(), what, value);
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    if (Refuse("a force", force) || isKinematic) return;
    pending_.any = true;
    switch (mode) {
        case ForceMode::Force: pending_.force += force; break;
        case ForceMode::Impulse: pending_.impulse += force; break;
        case ForceMode::VelocityChange: pending_.velocityChange += force; break;
    }
}

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
    if (Refuse("a torque", torque) || isKinematic) return;
    pending_.any = true;
    switch (mode) {
        case ForceMode::Force: pending_.torque += torque; break;
        case ForceMode::Impulse: pending_.torqueImpulse += torque; break;
        case ForceMode::VelocityChange: pending_.angularVelocityChange += torque; break;
    }
}

// Predicts the speed after the waiting requests. With a simulated 2 m/s, a velocity change of 1
// and an impulse of 10 on 5 kg, it returns 2 + 1 + 10 / 5 = 5 m/s along that axis.
Vec3 Rigidbody::velocity() const {
    if (isKinematic) return Vec3(0);
    Vec3 v = pending_.setVelocity ? pending_.velocity : simulatedVelocity;
    return v + pending_.velocityChange + pending_.impulse / std::max(mass, 1e-4f);
}

void Rigidbody::SetVelocity(Vec3 v) {
    if (Refuse("a velocity", v) || isKinematic) return;
    pending_.any = true;
    pending_.setVelocity = true;
    pending_.velocity = v;
    // A set speed replaces pushes asked for earlier; pushes that come after it still add up.
    pending_.velocityChange = pending_.impulse = Vec3(0);
}

Vec3 Rigidbody::angularVelocity() const {
    if (isKinematic) return Vec3(0);
    return (pending_.setAngularVelocity ? pending_.angularVelocity : simulatedAngularVelocity) +
           pending_.angularVelocityChange;
}

void Rigidbody::SetAngularVelocity(Vec3 v) {
    if (Refuse("an angular velocity", v) || isKinematic) return;
    pending_.any = true;
    pending_.setAngularVelocity = true;
    pending_.angularVelocity = v;
    pending_.angularVelocityChange = Vec3(0);
}

void Rigidbody::MovePosition(Vec3 position) {
    if (Refuse("a position", position)) return;
    pending_.any = true;
    pending_.movePosition = true;
    pending_.position = position;
}

void Rigidbody::MoveRotation(Quat rotation) {
    if (!physics_detail::IsFinite(rotation) || glm::length(rotation) < 1e-6f) {
        // A zero-length rotation is finite, so a NaN vector is handed over to make sure the error
        // is logged.
        physics_detail::RefuseNonFinite(GetObject(), "a rotation", Vec3(NAN));
        return;
    }
    pending_.any = true;
    pending_.moveRotation = true;
    pending_.rotation = glm::normalize(rotation);
}

bool Rigidbody::IsSleeping() const { return !isKinematic && simulatedSleeping; }
void Rigidbody::WakeUp() {
    pending_.any = true;
    pending_.wake = true;
}

// The link is filled in by the physics sync. Until then the object's own components are searched,
// skipping character controllers.
Collider* Rigidbody::collider() const {
    if (auto* p = link.get()) return p->collider;
    if (!GetObject()) return nullptr;
    for (Collider* c : object().GetComponents<Collider>())
        if (!dynamic_cast<CharacterController*>(c)) return c;
    return nullptr;
}

}  // namespace eng
