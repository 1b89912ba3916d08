/*
 * Plays a member's footsteps, voice lines and blows through the one AudioSource fetched in
 * OnCreate. The Load methods fill a voice set for a character id and the matching Play methods
 * draw a random clip from it, so a set that was never filled stays silent. Chatter and reload
 * lines hold back while a dialog is in progress; steps, blows, hurt and death cries do not. Say
 * works apart from the sets: it loads its clip by code at the moment of the call.
 */
#include "characters/sound/SoundManager.h"

#include "characters/ai/CharacterAI.h"
#include "characters/member/PlayerStateMachine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Reflection.h"
#include "level/gui/InGameGUI.h"
#include "level/queries/LevelUtils.h"

namespace game {

COMPONENT(SoundManager, Component) {
    FIELD(steps);
    FIELD(knifeSounds);
    FIELD(punchSounds);
    FIELD(stepDelay);
    FIELD(stepVolume);
    FIELD(stepVolumeBoost);
    MESSAGE(PlayRandomKnifeSound);
    MESSAGE(PlayRandomPunchSound);
    MESSAGE(Say);
}

namespace {
constexpr float kHurtGapSeconds = 1;
constexpr int kReloadLineFrom = 60;  // of a draw in 0..99: a reload is voiced 40 % of the time
}  // namespace

void SoundManager::OnCreate() {
    audioSrc = GetComponent<AudioSource>();
    charAI = GetComponent<CharacterAI>();
    state = GetComponent<PlayerStateMachine>();
}

void SoundManager::OnStart() {
    // New stopwatches count from the game's start: the first footstep comes at once.
    stepTimer = Timer{};
    hasStepTimer_ = true;
    lastHitSound = Timer{};
}

void SoundManager::OnFrame() {
    if (autoplaySteps) AutoplaySteps();
}

void SoundManager::AutoplaySteps() {
    // A call that comes before OnStart only starts the stopwatch, so the first step then waits out
    // a full stepDelay.
    if (!hasStepTimer_) {
        stepTimer.Reset();
        hasStepTimer_ = true;
        return;
    }
    if (stepTimer.Seconds() <= stepDelay) return;
    // Restarts from now and does not carry the overshoot: with a delay of 0.5 s and a frame that
    // lands at 0.53 s, the next step is due 0.5 s after that frame.
    stepTimer.Reset();
    PlayRandomStep();
}

// The three factors multiply, so a zero in any of them mutes the steps; the defaults give 0.2 * 1
// * 1 = 0.2.
void SoundManager::PlayRandomStep() { PlayRandom(steps, stepVolume * volumeChange * stepVolumeBoost); }

void SoundManager::PlayRandom(const std::vector<AudioClipPtr>& set, float volume) {
    // The empty test has to precede the draw, since an empty set has no valid index to pick.
    if (set.empty() || !audioSrc) return;
    // The upper bound is exclusive: a set of three clips gives index 0, 1 or 2. An entry may still
    // be null, which is why the clip is tested before it plays.
    const AudioClipPtr& clip = set[static_cast<size_t>(Random::Range(0, static_cast<int>(set.size())))];
    if (clip) audioSrc->PlayOneShot(clip, volume);
}

void SoundManager::PlayChatter(const std::vector<AudioClipPtr>& set) {
    if (LevelUtils::dialogInProgress) return;
    PlayRandom(set);
}

std::vector<AudioClipPtr> SoundManager::LoadVoiceSet(int id, const char* set) {
    return Resources::LoadAll<AudioClip>("Sounds/Vantars/CharVoices/" + std::to_string(id) + "/" + set + "/");
}

void SoundManager::LoadFollowSounds(int id) { followSounds = LoadVoiceSet(id, "WAIT"); }
void SoundManager::LoadReloadSounds(int id) { reloadSounds = LoadVoiceSet(id, "RELOAD"); }
void SoundManager::LoadHurtSounds(int id) { playerHurtSounds = LoadVoiceSet(id, "HURT"); }
void SoundManager::LoadDeathSounds(int id) { playerDeathSounds = LoadVoiceSet(id, "DEATH"); }
void SoundManager::LoadHealSounds(int id) { healSounds = LoadVoiceSet(id, "HEAL"); }
void SoundManager::LoadActionSounds(int id) { actionSounds = LoadVoiceSet(id, "ACTION"); }
void SoundManager::LoadLockedSounds(int id) { lockedSounds = LoadVoiceSet(id, "CLOSED"); }

void SoundManager::PlayFollowSound() { PlayChatter(followSounds); }
void SoundManager::PlayRandomHealSound() { PlayChatter(healSounds); }
void SoundManager::PlayRandomActionSound() { PlayChatter(actionSounds); }
void SoundManager::PlayRandomLockedSound() { PlayChatter(lockedSounds); }
void SoundManager::PlayRandomKnifeSound() { PlayRandom(knifeSounds); }
void SoundManager::PlayRandomPunchSound() { PlayRandom(punchSounds); }

void SoundManager::PlayReloadSound() {
    if (reloadSounds.empty() || LevelUtils::dialogInProgress) return;
    if (Random::Range(0, 100) >= kReloadLineFrom) PlayRandom(reloadSounds);
}

// Limits cries under steady fire: after one at 0 s, hits at 0.4 s and 1.0 s are silent and one at
// 1.1 s is heard. Refused hits leave the stopwatch alone, so they do not prolong the gap.
void SoundManager::PlayerHitSound() {
    if (playerHurtSounds.empty() || lastHitSound.Seconds() <= kHurtGapSeconds) return;
    PlayRandom(playerHurtSounds);
    lastHitSound.Reset();
}

void SoundManager::PlayerDeathSound() {
    if (playerDeathSounds.empty()) return;
    // Silences the source before the death cry starts; in the opposite order the cry itself could
    // be cut off. With no death clips the method has already returned and running sounds go on.
    if (audioSrc) audioSrc->Stop();
    PlayRandom(playerDeathSounds);
}

// A member without a CharacterAI speaks as character 0. The subtitle is shown before the clip is
// tested, so a line whose recording is missing can still be read; only the sound is skipped, with
// a log entry.
void SoundManager::Say(std::string soundCode) {
    int id = charAI ? charAI->botId : 0;
    auto clip = Resources::Load<AudioClip>("Sounds/Voices/" + std::to_string(id) + "/" + soundCode);
    if (state && state->inGameGui) state->inGameGui->ShowCharacterSubtitles(id, soundCode);
    if (!clip) {
        Log::Info("Voice {} not found", soundCode);
        return;
    }
    if (audioSrc) audioSrc->PlayOneShot(clip);
}

}  // namespace game
