/*
 * Keeps a ragdoll joint registered with the physics world and records the rest pose that its
 * limits are measured from.
 */
#include "engine/physics/CharacterJoint.h"

#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/PhysicsWorld.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"

namespace eng {

using physics_detail::PhysicsWorld;

COMPONENT(CharacterJoint, Component) {
    FIELD(connectedBody);
    FIELD(twistAxis);
    FIELD(twistLimit);
    FIELD(swingLimit);
    FIELD(swingLimit2);
}

void CharacterJoint::OnCreate() {
    PhysicsWorld::Get().AddJoint(this);
    CaptureRest();
}

void CharacterJoint::CaptureRest() {
    Rigidbody* parent = connectedBody.Get();
    // Without a parent body or an own object, restKnown and any earlier pose stay untouched.
    if (!parent || !GetObject()) return;
    Object& p = parent->object();
    Quat inverse = glm::inverse(p.rotation());
    // The offset is turned into the parent's axes but not divided by its scale, so it stays in
    // world units.
    restAnchorInParent = inverse * (object().position() - p.position());
    restRotationInParent = inverse * object().rotation();
    restKnown = true;
}

void CharacterJoint::OnDestroy() {
    if (auto* world = PhysicsWorld::Existing()) world->RemoveJoint(this);
}

CharacterJoint::~CharacterJoint() {
    if (auto* world = PhysicsWorld::Existing()) world->RemoveJoint(this);
}

}  // namespace eng
