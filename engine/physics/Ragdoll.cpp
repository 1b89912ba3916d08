/*
 * Flips a whole skeleton between its two set-ups by rewriting settings on the bodies found below
 * the object. The Bullet side changes at the next physics sync, and OnCreate applies the stored
 * state so bones start out consistent.
 */
#include "engine/physics/Ragdoll.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"

namespace eng {

COMPONENT(Ragdoll, Component) {
    FIELD(aliveLayer);
    FIELD(ragdollLayer);
    MESSAGE(SetRagdoll);
}

void Ragdoll::OnCreate() { SetRagdoll(ragdoll_); }

std::vector<Rigidbody*> Ragdoll::Bodies() const { return object().GetComponentsInChildren<Rigidbody>(); }

void Ragdoll::SetRagdoll(bool on) {
    ragdoll_ = on;
    int layer = on ? ragdollLayer : aliveLayer;
    for (Rigidbody* body : Bodies()) {
        body->isKinematic = !on;
        body->useGravity = on;
        if (Collider* c = body->collider()) c->SetTrigger(!on);
        if (layer >= 0) body->object().layer = layer;
        if (on) body->WakeUp();
    }
}

}  // namespace eng
