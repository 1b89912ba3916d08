/*
 * Fronts the sound device and the audio system with plain functions, and registers them as a
 * service. Init and Shutdown both close the device and then have the audio system forget its
 * hardware; Init does this before opening, so it can be called again to change the output.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundDevice.h"
#include "engine/scene/Services.h"

namespace eng::Audio {

bool Init(const Options& options) {
    auto& device = sound::Device::Get();
    device.Close();
    sound::AudioSystem::Get().ForgetHardware();
    return device.Open(options);
}

void Shutdown() {
    sound::Device::Get().Close();
    sound::AudioSystem::Get().ForgetHardware();
}

bool IsAudible() { return sound::Device::Get().IsOpen(); }
int SampleRate() { return sound::Device::Get().SampleRate(); }

void SetVoiceLimit(int voices) { sound::AudioSystem::Get().SetVoiceLimit(voices); }
int VoiceLimit() { return sound::AudioSystem::Get().voiceLimit(); }
int HeardVoices() { return sound::AudioSystem::Get().heardVoices(); }

void PauseGameSound(bool paused) { sound::Device::Get().PauseVoices(paused); }

// Two floats make a stereo frame: 480 frames give 960 values.
std::vector<float> RenderLoopback(int frames) {
    auto& device = sound::Device::Get();
    if (!device.IsLoopback() || frames <= 0) return {};
    std::vector<float> out(size_t(frames) * 2);
    device.RenderLoopback(out.data(), frames);
    return out;
}

}  // namespace eng::Audio

namespace {
// Sound starts early, so scenes can play from their first creation step.
constexpr int kAudioServiceOrder = 20;
}  // namespace

KV_SERVICE(
    Audio, kAudioServiceOrder,
    [](const eng::Services::Context& context) {
        // The service picks speakers or silence only; loopback takes a direct call to Init.
        eng::Audio::Init({context.silent ? eng::Audio::Output::Silent : eng::Audio::Output::Speakers});
    },
    [] { eng::Audio::Shutdown(); });
