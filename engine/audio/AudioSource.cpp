/*
 * Records what a source should be sounding and leaves the sound to AudioSystem. Play, PlayOneShot
 * and SetTime set clips, positions and flags; AudioSystem's Advance then moves the positions on,
 * and its Mix brings the device in line, with seek marking a position that jumped. Release is the
 * call that takes a voice off the device at once.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/scene/Reflection.h"

#include <algorithm>

namespace eng {

COMPONENT(AudioSource, Component) {
    FIELD(clip);
    FIELD(volume);
    FIELD(pitch);
    FIELD(loop);
    FIELD(playOnAwake);
    FIELD(spatialBlend);
    FIELD(minDistance);
    FIELD(maxDistance);
    MESSAGE(Play);
    MESSAGE(Stop);
    MESSAGE(Pause);
    MESSAGE(UnPause);
}

namespace {
bool Audible(const AudioClipPtr& clip) { return clip && clip->frames() > 0; }
}  // namespace

AudioSource::~AudioSource() { sound::AudioSystem::Get().Remove(this); }

void AudioSource::OnCreate() { sound::AudioSystem::Get().Add(this); }

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Play() {
    auto& system = sound::AudioSystem::Get();
    system.Add(this);  // a source made by hand, never created, plays all the same
    playback_.paused = false;
    if (!Audible(clip)) {
        playback_.playing = false;
        system.Release(playback_.own);
        return;
    }
    // The same clip keeps its hardware voice and is only sought back to 0. For another clip the
    // old voice must go first, or Mix would update it as if it held the new one.
    if (playback_.own.clip != clip) system.Release(playback_.own);
    playback_.own.clip = clip;
    playback_.own.position = 0;
    playback_.own.seek = true;
    playback_.playing = true;
}

void AudioSource::Stop() {
    auto& system = sound::AudioSystem::Get();
    playback_.playing = false;
    playback_.paused = false;
    system.Release(playback_.own);
    for (auto& voice : playback_.oneShots) system.Release(voice);
    playback_.oneShots.clear();
}

// Only sets a flag: Advance then skips the source and Mix releases its voices, while the positions
// stay for UnPause.
void AudioSource::Pause() { playback_.paused = true; }

void AudioSource::UnPause() {
    if (!playback_.paused) return;
    playback_.paused = false;
    playback_.own.seek = true;
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
    if (!Audible(oneShot)) return;
    sound::AudioSystem::Get().Add(this);
    Voice voice;
    voice.clip = oneShot;
    voice.volumeScale = std::max(0.0f, volumeScale);
    playback_.oneShots.push_back(std::move(voice));
}

bool AudioSource::isPlaying() const { return !playback_.paused && (playback_.playing || !playback_.oneShots.empty()); }

float AudioSource::time() const { return playback_.playing ? static_cast<float>(playback_.own.position) : 0.0f; }

void AudioSource::SetTime(float seconds) {
    if (!playback_.playing || !playback_.own.clip) return;
    // With a 4 s clip, 10 becomes 4 and -1 becomes 0.
    playback_.own.position = std::clamp(double(seconds), 0.0, double(playback_.own.clip->length()));
    playback_.own.seek = true;
}

}  // namespace eng
