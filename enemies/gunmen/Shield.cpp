/*
 * Answers each GetDamage message with sparks at the hit point, if a prefab is set, and a random
 * clang, and hands the damage on to nobody. Only the clang is limited in time; the sparks are not.
 */
#include "enemies/gunmen/Shield.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/World.h"

namespace game {

COMPONENT(Shield, Component) {
    FIELD(sparks);
    FIELD(hitSounds);
    MESSAGE(GetDamage);
}

void Shield::OnStart() {
    audioSrc = GetComponent<AudioSource>();
    // A fresh timer counts from the start of the game: the first shot clangs.
    lastHitSound = Timer{};
}

void Shield::GetDamage(DamageParams damage) {
    if (sparks) Instantiate(*sparks, damage.hitPoint, Quat(1, 0, 0, 0));
    HitSound();
}

void Shield::HitSound() {
    // The empty list leaves here, so the draw below has at least one clip to choose from.
    if (hitSounds.empty() || lastHitSound.Seconds() <= kClangGap) return;
    const AudioClipPtr& clang = hitSounds[static_cast<size_t>(Random::Range(0, static_cast<int>(hitSounds.size())))];
    if (audioSrc) {
        audioSrc->Stop();
        audioSrc->PlayOneShot(clang);
    }
    lastHitSound.Reset();
}

}  // namespace game
