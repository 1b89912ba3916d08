/*
 * Carries out the blast for the classes that derive from it. Explode sets off the sound, flash,
 * noise, particles and damage in one call, then lets the subclass hide what remains through
 * MakeFullyInactive. The flash goes out later by a delayed call on this same object, so the object
 * is hidden rather than destroyed at once.
 */
#include "characters/weapons/Explosive.h"

#include "engine/audio/AudioSource.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/World.h"
#include "level/common/DamageParams.h"
#include "level/common/Noise.h"

#include <algorithm>

namespace game {

COMPONENT(Explosive, Component) {
    FIELD(thisRigidbody);
    FIELD(explosionRadius);
    FIELD(explosionParticles);
    FIELD(lightObj);
    FIELD(grenadeRenderer);
    FIELD(explosionFalloff);
    FIELD(layer);
    FIELD(audSrc);
}

void Explosive::Explode() {
    if (audSrc) audSrc->Play();
    if (lightObj) lightObj->SetActive(true);
    CallAfter(kFlashSeconds, ACTION(LightOff));
    LoudSphere();
    Burst();
    DamageAround();
    MakeFullyInactive();
}

void Explosive::LightOff() {
    if (lightObj) lightObj->SetActive(false);
}

void Explosive::LoudSphere() { MakeNoise(object(), kBlastPanic, explosionRadius * 2); }

// With the default falloff a target at 2 m takes 150 / (2 * 1.5) = 50. The clamp caps the result
// at 150 / (0.25 * 1.5) = 400, however close the target is.
float Explosive::DamageAt(float distance) const {
    return kBlastDamage / (std::max(distance, kNearestDistance) * explosionFalloff);
}

void Explosive::Burst() {
    if (!explosionParticles) return;
    Object* burst = World::Get().Instantiate(*explosionParticles, object().position(), math::kIdentityRotation);
    // The particle object is separate from the grenade and needs its own removal, or each blast
    // would leave one behind in the level.
    World::Get().Destroy(burst, kParticleSeconds);
}

void Explosive::DamageAround() {
    Vec3 centre = object().position();
    // Every collider in reach gets its own hit, so an enemy is hurt once per
    // body part; the distance is to the part's object, the reach to its volume.
    for (Collider* collider : Physics::OverlapSphere(centre, explosionRadius, static_cast<uint32_t>(layer))) {
        Object& target = collider->object();
        // Clamped here as well as in DamageAt because the push divides by it too. It can exceed
        // explosionRadius when only the edge of a collider reaches in: an object centred 6 m away
        // gets a push of 10 / 6, about 1.7.
        float distance = std::max(glm::distance(centre, target.position()), kNearestDistance);
        DamageParams hit(&object(), target.position(), kBlastPush / distance, DamageAt(distance));
        target.SendMessage("GetDamage", Value::Record(hit));
    }
}

}  // namespace game
