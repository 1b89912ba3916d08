/*
 * Keeps the health of one gas bottle and turns each hit into an effect and either a clank or a
 * burst. A burst switches the bottle's object off instead of destroying it, so the gunner can turn
 * it on again and call Reset when it is revived.
 */
#include "enemies/bosses/NailManLoad.h"

#include "enemies/bosses/NailMan.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/World.h"

namespace game {

COMPONENT(NailManLoad, Component) {
    FIELD(nailMan);
    FIELD(loadHealth);
    FIELD(totalHealth);
    FIELD(hitSounds);
    FIELD(explosionSound);
    FIELD(particleGO);
    FIELD(explosionGO);
    MESSAGE(GetDamage);
    MESSAGE(Reset);
}

// Starts from totalHealth, whatever value loadHealth was loaded with.
void NailManLoad::OnStart() {
    loadHealth = totalHealth;
    audioSrc = GetComponent<AudioSource>();
    lastHitSound = Timer{};
}

void NailManLoad::Spawn(const Prefab& effect, Vec3 at) {
    if (!effect) return;
    Destroy(World::Get().Instantiate(*effect, at, Quat(1, 0, 0, 0)), kEffectLifetime);
}

void NailManLoad::GetDamage(DamageParams damage) {
    loadHealth -= damage.damage;
    Spawn(particleGO, damage.hitPoint);
    // Exactly 0 still holds: of 600 health, six hits of 100 leave 0 and clank, and the seventh
    // bursts the bottle.
    if (loadHealth >= 0) {
        HitSound();
        return;
    }
    Spawn(explosionGO, damage.hitPoint);
    object().SetActive(false);
    if (nailMan) nailMan->DestroyLoad();
}

void NailManLoad::HitSound() {
    // Hits inside the interval are dropped, not queued, and leave the timer alone, so steady fire
    // still clanks.
    if (hitSounds.empty() || lastHitSound.Seconds() <= kClankInterval) return;
    if (audioSrc) {
        audioSrc->Stop();
        audioSrc->PlayOneShot(hitSounds[static_cast<size_t>(Random::Range(0, static_cast<int>(hitSounds.size())))]);
    }
    lastHitSound.Reset();
}

void NailManLoad::Reset() { loadHealth = totalHealth; }

}  // namespace game
