#pragma once
// The OpenAL side of sound, kept out of every other header: the device and
// context, a pool of hardware voices, one buffer per short clip that is
// played, a few refilled buffers per voice of a streamed clip, and queued
// streams. Everything here runs on the main thread.
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Maths.h"

#include <cstdint>
#include <memory>

namespace eng::sound {

/// How a hardware voice sounds this frame. Distance attenuation and the
/// spatial blend are already in `gain` and `direction`.
struct VoiceParams {
    float gain = 1;
    /// Unit vector from the listener in its own frame (x right, y up, z ahead).
    Vec3 direction{0, 0, 1};
    float pitch = 1;
    bool loop = false;
};

class Device {
public:
    static Device& Get();

    bool Open(const Audio::Options& options);
    void Close();
    bool IsOpen() const;
    bool IsLoopback() const;
    int SampleRate() const;

    /// Starts a clip on a free hardware voice at an offset in seconds; -1
    /// when the device is closed or out of voices.
    int StartVoice(const AudioClipPtr& clip, double offsetSeconds, const VoiceParams& params);
    void UpdateVoice(int voice, const VoiceParams& params);
    void SeekVoice(int voice, double offsetSeconds);
    void StopVoice(int voice);
    /// Tops up the buffers of every voice that plays a streamed clip; once a
    /// frame.
    void FeedStreams();
    void SetListenerGain(float gain);
    /// Pauses every busy voice, or resumes the ones it paused.
    void PauseVoices(bool paused);
    /// Deletes the buffers of clips nobody holds any more.
    void CollectBuffers();
    void RenderLoopback(float* interleavedStereo, int frames);

    /// A source that plays 16-bit frames as they are queued, outside the voice
    /// pool. Ids are > 0; 0 means none (closed device).
    int OpenStream();
    void QueueStream(int stream, const int16_t* interleaved, int frames, int channels, int sampleRate);
    /// Starts, and restarts after running dry.
    void PlayStream(int stream);
    void CloseStream(int stream);

private:
    Device() = default;
    struct State;
    State& state();
    std::unique_ptr<State> state_;
};

}  // namespace eng::sound
