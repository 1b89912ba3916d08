/*
 * Plays an enemy's voice and melee clips through the one audio source found at start, drawn at
 * random from a list or, for melee swings, taken by index. Two timers space the voices: one for
 * search calls, restarted by a startled reaction too, and one for hit cries, restarted by rage
 * too. Hit, rage and death cries stop the source before they play.
 */
#include "enemies/gunmen/AISoundManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/World.h"

namespace game {

COMPONENT(AISoundManager, SoundManager) {
    FIELD(soundReactions);
    FIELD(searchReactions);
    FIELD(hitSounds);
    FIELD(dieSounds);
    FIELD(meleeSounds);
    FIELD(meleeHits);
    FIELD(rageSounds);
    FIELD(visualSteps);
    FIELD(stepMaterial);
    FIELD(stepVisibilityLevel);
    FIELD(stepRenderer);
    FIELD(lastStepFoot);
    FIELD(fadeOutSteps);
}

void AISoundManager::OnStart() {
    audioSrc = GetComponent<AudioSource>();
    // Fresh timers count from the start of the game, so the first calls pass.
    lastReactionTimer = Timer{};
    lastHitSound = Timer{};
}

void AISoundManager::OnFrame() {
    if (autoplaySteps) AutoplaySteps();
}

void AISoundManager::PlayRandomStep() { PlayAny(steps, stepVolume * volumeChange * stepVolumeBoost); }

void AISoundManager::PlayAny(const std::vector<AudioClipPtr>& set, float volume) {
    if (set.empty() || !audioSrc) return;
    // Relies on Range leaving out its upper bound, so three clips give 0, 1 or 2.
    const AudioClipPtr& clip = set[static_cast<size_t>(Random::Range(0, static_cast<int>(set.size())))];
    if (clip) audioSrc->PlayOneShot(clip, volume);
}

void AISoundManager::PlayAt(const std::vector<AudioClipPtr>& set, int index) {
    // A shorter list than the brain asks for stays silent.
    if (index < 0 || index >= static_cast<int>(set.size()) || !audioSrc || !set[index]) return;
    audioSrc->PlayOneShot(set[index]);
}

void AISoundManager::StopSource() {
    if (audioSrc) audioSrc->Stop();
}

void AISoundManager::ReactToSound() {
    PlayAny(soundReactions);
    lastReactionTimer.Reset();
}

void AISoundManager::SearchReaction() {
    // Ubot::FoundEnemy may call this every frame, so the gap is what keeps the calls apart. After
    // a startled reaction at 10 s the next search call can come only after 14 s.
    if (searchReactions.empty() || lastReactionTimer.Seconds() <= kSearchCallGap) return;
    PlayAny(searchReactions);
    lastReactionTimer.Reset();
}

void AISoundManager::HitSound() {
    if (hitSounds.empty() || lastHitSound.Seconds() <= kHitCryGap) return;
    StopSource();
    PlayAny(hitSounds);
    lastHitSound.Reset();
}

void AISoundManager::RageSound() {
    if (rageSounds.empty()) return;
    StopSource();
    PlayAny(rageSounds);
    // Restarting the hit timer keeps a hit cry from cutting into the first second of the roar.
    lastHitSound.Reset();
}

void AISoundManager::DieSound() {
    StopSource();
    PlayAny(dieSounds);
}

void AISoundManager::MeleeGuyJumpAttack() { PlayAt(meleeSounds, 0); }

void AISoundManager::MeleeGuyAttack(int number) { PlayAt(meleeSounds, number); }

void AISoundManager::MeleeHit() { PlayAny(meleeHits); }

void AISoundManager::OnDestroy() {
    if (visualSteps) Destroy(visualSteps.Get());
}

}  // namespace game
