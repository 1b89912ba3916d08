/*
 * Turns one hit into the end of the trap. The GetDamage message raises the sparks, looks up the
 * animation and calls KillTrap, which plays sound and clip, switches off both colliders and
 * schedules the removal of the whole object.
 */
#include "enemies/devices/TrapEnemy.h"

#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/World.h"

namespace game {

COMPONENT(TrapEnemy, Component) {
    FIELD(sparks);
    FIELD(trapAudio);
    MESSAGE(GetDamage);
}

void TrapEnemy::GetDamage(DamageParams) {
    if (sparks) Destroy(World::Get().Instantiate(*sparks, object().position(), Quat(1, 0, 0, 0)), kSparksLifetime);
    // Has to come before KillTrap, which plays the animation found here.
    trapAnimation = object().GetComponentInChildren<Animation>();
    KillTrap();
}

void TrapEnemy::KillTrap() {
    if (trapAudio) trapAudio->Play();
    // Looked up by name only now; a missing child leaves its reference unchanged.
    if (Object* part = object().Find("DamRec")) thisCollider = part->GetComponent<Collider>();
    if (Object* trigger = object().Find("Trigger")) triggerCollider = trigger->GetComponent<Collider>();
    if (thisCollider) thisCollider->SetEnabled(false);
    if (triggerCollider) triggerCollider->SetEnabled(false);
    if (trapAnimation) trapAnimation->Play();
    Destroy(&object(), kWreckLifetime);
}

}  // namespace game
