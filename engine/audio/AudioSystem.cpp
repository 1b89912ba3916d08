/*
 * Drives all sources from two hooks per frame: Advance at Input moves the clocks, and Mix at
 * FrameEnd turns the resulting positions into device voices. The clocks never ask the device, so a
 * voice without hardware still advances and ends on time. A voice's hardware number links the two
 * sides; it must be released before the voice is dropped, or the device would keep playing a voice
 * that nobody can stop.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioListener.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <cmath>

namespace eng::sound {
namespace {

// Clips that nobody holds keep their device buffers this many frames at most.
constexpr int kFramesBetweenBufferCollection = 120;
constexpr float kMinRate = 0.01f;
constexpr float kMaxRate = 10;

// Hooks go in before any frame runs, never from inside one.
const bool kInstalled = (AudioSystem::Get(), true);

// Half a sample short of the end counts as the end, so that frame times
// which add up to a clip's length end it in that frame.
bool Ended(const AudioSource::Voice& voice) {
    // At 44100 Hz half a sample is about 0.000011 s, so a 1 s clip has ended from roughly 0.999989
    // s on.
    return !voice.clip || voice.position + 0.5 / voice.clip->frequency() >= voice.clip->length();
}

// Points into a source's playback, so no one-shot may be added or erased while Mix holds its list.
struct Candidate {
    AudioSource::Voice* voice;
    VoiceParams params;
};

}  // namespace

// The clocks must run at the rate the device plays, so extremes are clamped: pitch 0 or -1 gives
// 0.01, and 20 gives 10.
float PlaybackRate(float pitch) { return std::clamp(pitch, kMinRate, kMaxRate); }

AudioSystem& AudioSystem::Get() {
    // Never destroyed: sources that die at exit still unregister.
    static AudioSystem* system = new AudioSystem();
    return *system;
}

AudioSystem::AudioSystem() {
    World::Get().AddHook(Phase::Input, [this] { Advance(Time::unscaledDelta); });
    World::Get().AddHook(Phase::FrameEnd, [this] { Mix(); });
}

void AudioSystem::Add(AudioSource* source) {
    // Play and PlayOneShot add the source each time; a second entry would advance its clock twice
    // a frame.
    if (std::find(sources_.begin(), sources_.end(), source) == sources_.end()) sources_.push_back(source);
}

void AudioSystem::Remove(AudioSource* source) {
    auto& playback = source->playback();
    Release(playback.own);
    for (auto& voice : playback.oneShots) Release(voice);
    std::erase(sources_, source);
}

void AudioSystem::ListenerEnabled(AudioListener* listener) { listener_ = listener; }

void AudioSystem::ListenerGone(AudioListener* listener) {
    // An older listener that goes must not unseat the one enabled after it.
    if (listener_ == listener) listener_ = nullptr;
}

void AudioSystem::Release(AudioSource::Voice& voice) {
    if (voice.hardware >= 0) Device::Get().StopVoice(voice.hardware);
    voice.hardware = -1;
}

// Clears the numbers without StopVoice, since they belong to a closed device and could name other
// voices on a new one. Positions stay, so the next Mix can start the voices where they are.
void AudioSystem::ForgetHardware() {
    for (AudioSource* source : sources_) {
        source->playback().own.hardware = -1;
        for (auto& voice : source->playback().oneShots) voice.hardware = -1;
    }
    heard_ = 0;
}

void AudioSystem::SetVoiceLimit(int voices) { voiceLimit_ = std::max(0, voices); }

void AudioSystem::Advance(float seconds) {
    for (AudioSource* source : sources_) AdvanceSource(*source, seconds);
}

void AudioSystem::AdvanceSource(AudioSource& source, float seconds) {
    auto& playback = source.playback();
    if (playback.paused) return;
    double step = double(seconds) * PlaybackRate(source.pitch);
    if (playback.playing) {
        auto& own = playback.own;
        if (own.clip != source.clip) {
            // Changing the clip stops what the old one was playing.
            playback.playing = false;
            Release(own);
        } else {
            own.position += step;
            if (Ended(own) && source.loop && own.clip->length() > 0) {
                // Keeps the overshoot: 2.3 s into a 2 s clip becomes 0.3 s. No seek is set,
                // because the device loops the clip by itself and a seek would disturb the join.
                own.position = std::fmod(own.position, double(own.clip->length()));
            } else if (Ended(own)) {
                playback.playing = false;
                Release(own);
            }
        }
    }
    for (auto& voice : playback.oneShots) {
        voice.position += step;
        // Release has to come before the erase below, which discards the hardware number along
        // with the voice.
        if (Ended(voice)) Release(voice);
    }
    std::erase_if(playback.oneShots, Ended);
}

ListenerPose AudioSystem::CurrentListener() {
    if (listener_ && listener_->IsActiveAndEnabled())
        lastPose_ = {listener_->object().position(), listener_->object().rotation()};
    // Without an active listener this is the last pose stored, or the default one if there never
    // was any.
    return lastPose_;
}

void AudioSystem::Mix() {
    ListenerPose listener = CurrentListener();
    std::vector<Candidate> candidates;
    for (AudioSource* source : sources_) {
        auto& playback = source->playback();
        // A paused source gives up its hardware, leaving room under the limit for others.
        if (playback.paused) {
            Release(playback.own);
            for (auto& voice : playback.oneShots) Release(voice);
            continue;
        }
        Placement where{source->object().position(), source->spatialBlend, source->minDistance, source->maxDistance};
        if (playback.playing)
            candidates.push_back({&playback.own, Place(listener, where, source->volume, source->pitch, source->loop)});
        for (auto& voice : playback.oneShots)
            candidates.push_back(
                {&voice, Place(listener, where, source->volume * voice.volumeScale, source->pitch, false)});
    }
    // The loudest at the listener are heard; the rest go on silently and come
    // back, at their place in the clip, when room opens up.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.params.gain > b.params.gain; });
    Device& device = Device::Get();
    heard_ = 0;
    for (size_t i = 0; i < candidates.size(); ++i) {
        AudioSource::Voice& voice = *candidates[i].voice;
        // The list is sorted by falling gain, so with a limit of 32 the entries 0 to 31 are heard
        // and the rest lose their hardware but keep their clocks.
        if (int(i) >= voiceLimit_ || !device.IsOpen()) {
            Release(voice);
            continue;
        }
        if (voice.hardware < 0) {
            // Starts at the current position, so a pending seek is already met. On failure the
            // number stays negative and the next Mix tries again.
            voice.hardware = device.StartVoice(voice.clip, voice.position, candidates[i].params);
        } else {
            if (voice.seek) device.SeekVoice(voice.hardware, voice.position);
            device.UpdateVoice(voice.hardware, candidates[i].params);
        }
        voice.seek = false;
        if (voice.hardware >= 0) ++heard_;
    }
    device.FeedStreams();
    device.SetListenerGain(AudioListener::volume);
    if (++framesSinceCollect_ >= kFramesBetweenBufferCollection) {
        framesSinceCollect_ = 0;
        device.CollectBuffers();
    }
}

}  // namespace eng::sound
