#pragma once
// Runs every audio source once a frame: advances their clocks on real time as
// the frame starts, and at its end places each voice for the listener, keeps
// the loudest within the voice limit on the device and drops the quietest.
#include "engine/audio/AudioSource.h"
#include "engine/audio/SpatialMix.h"

#include <vector>

namespace eng {
class AudioListener;
}

namespace eng::sound {

class AudioSystem {
public:
    static AudioSystem& Get();

    void Add(AudioSource* source);
    void Remove(AudioSource* source);
    void ListenerEnabled(AudioListener* listener);
    void ListenerGone(AudioListener* listener);

    /// Takes a voice off the device (it may go on unheard).
    void Release(AudioSource::Voice& voice);
    /// After the device closed: no voice holds hardware any more.
    void ForgetHardware();

    void SetVoiceLimit(int voices);
    int voiceLimit() const { return voiceLimit_; }
    int heardVoices() const { return heard_; }

    /// Moves every playing voice on by real seconds, ending finished ones.
    void Advance(float seconds);
    /// Places and (re)assigns voices on the device.
    void Mix();

private:
    AudioSystem();
    void AdvanceSource(AudioSource& source, float seconds);
    ListenerPose CurrentListener();

    std::vector<AudioSource*> sources_;
    AudioListener* listener_ = nullptr;
    ListenerPose lastPose_;
    int voiceLimit_ = Audio::kDefaultVoiceLimit;
    int heard_ = 0;
    int framesSinceCollect_ = 0;
};

/// The playback rate for a source's pitch, as OpenAL will take it.
float PlaybackRate(float pitch);

}  // namespace eng::sound
