/*
 * Drives a thrown grenade with two delayed calls, a warning and then the blast inherited from
 * Explosive. The object can be thrown again: Throw clears what an earlier throw left behind, and
 * MakeActive undoes the hiding done by MakeFullyInactive. Throw does not make the grenade visible
 * by itself.
 */
#include "characters/weapons/Grenade.h"

#include "engine/audio/AudioSource.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Reflection.h"

namespace game {

COMPONENT(Grenade, Explosive) {
    FIELD(grenadeSpot);
    MESSAGE(Throw);
}

namespace {
constexpr const char* kRunFromGrenadeTag = "Swat";
}

void Grenade::OnCreate() {
    lightObj = object().Find("Light");
    grenadeSpot = object().Find("Spotter");
    grenadeRenderer = GetComponent<MeshRenderer>();
    thisRigidbody = GetComponent<Rigidbody>();
    audSrc = GetComponent<AudioSource>();
    explosionParticles = Prefab::Load(kParticlesTemplate);
}

void Grenade::OnStart() { grenadeRenderer = GetComponent<MeshRenderer>(); }

void Grenade::Throw(Vec3 dir) {
    // Drops calls still pending from an earlier throw, whose fuse would otherwise set this one off
    // too soon.
    CancelCalls();
    if (thisRigidbody) {
        // An impulse adds to the velocity a body already has, so it is zeroed first and dir alone
        // decides the flight.
        thisRigidbody->SetVelocity(Vec3(0));
        thisRigidbody->AddForce(dir, ForceMode::Impulse);
        thisRigidbody->AddTorque(object().forward() * kThrowTorque);
    }
    CallAfter(kWarnSeconds, ACTION(WarnSphere));
    CallAfter(kFuseSeconds, ACTION(Explode));
}

void Grenade::WarnSphere() {
    // Searches the same radius as the damage, from where the grenade is now and not where it was
    // thrown. Those warned have 1.5 - 1 = 0.5 s before the blast.
    for (Collider* near : Physics::OverlapSphere(object().position(), explosionRadius, kLiveEnemyRootMask))
        if (near->object().tag == kRunFromGrenadeTag) near->object().SendMessage("RunFromGrenade", Value(&object()));
}

void Grenade::MakeFullyInactive() {
    if (grenadeSpot) grenadeSpot->SetActive(false);
    if (grenadeRenderer) grenadeRenderer->SetEnabled(false);
}

void Grenade::MakeActive() {
    if (grenadeSpot) grenadeSpot->SetActive(true);
    if (grenadeRenderer) grenadeRenderer->SetEnabled(true);
}

void Grenade::Renew() {}

}  // namespace game
