#pragma once
// A world with the loopback output open, tones to play and measures of what
// the mix rendered: the level of one frequency in each ear.
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "tests/support/WorldFixture.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace audio_test {

constexpr int kRate = 48000;

/// A mono sine clip at the loopback's own rate, so nothing is resampled.
inline eng::AudioClipPtr Tone(float hertz, float seconds, float amplitude = 0.5f) {
    std::vector<int16_t> samples(size_t(seconds * kRate));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = int16_t(std::lround(amplitude * 32767 * std::sin(2 * std::numbers::pi * hertz * i / kRate)));
    return eng::AudioClip::Create(fmt::format("tone{}", hertz), std::move(samples), 1, kRate);
}

/// Stereo frames as the loopback renders them.
struct Mix {
    std::vector<float> samples;  // left, right interleaved

    /// The amplitude of one frequency in one channel (0 left, 1 right).
    float Level(float hertz, int channel) const {
        size_t frames = samples.size() / 2;
        double omega = 2 * std::numbers::pi * hertz / kRate, re = 0, im = 0;
        for (size_t i = 0; i < frames; ++i) {
            re += samples[2 * i + size_t(channel)] * std::cos(omega * double(i));
            im -= samples[2 * i + size_t(channel)] * std::sin(omega * double(i));
        }
        return float(2 * std::hypot(re, im) / double(frames));
    }
    float Peak() const {
        float peak = 0;
        for (float s : samples) peak = std::max(peak, std::abs(s));
        return peak;
    }
};

class AudioTest : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        ASSERT_TRUE(eng::Audio::Init({eng::Audio::Output::Loopback, kRate}));
        eng::Audio::SetVoiceLimit(eng::Audio::kDefaultVoiceLimit);
    }
    void TearDown() override {
        eng::Audio::Shutdown();
        WorldTest::TearDown();
    }

    eng::AudioSource* Source(const std::string& name, eng::Vec3 position = {0, 0, 0}) {
        eng::Object* o = world().CreateObject(name);
        o->SetPosition(position);
        return o->AddComponent<eng::AudioSource>();
    }
    eng::AudioListener* Listener(eng::Vec3 position = {0, 0, 0}, eng::Quat rotation = {1, 0, 0, 0}) {
        eng::Object* o = world().CreateObject("Camera");
        o->SetPositionAndRotation(position, rotation);
        return o->AddComponent<eng::AudioListener>();
    }

    /// Lets one frame place the voices, then renders, skipping the start
    /// ramp that the mixer fades a new voice in with.
    Mix Render(float seconds = 0.25f) {
        Frames(1);
        constexpr int kRampFrames = 1024;
        eng::Audio::RenderLoopback(kRampFrames);
        return {eng::Audio::RenderLoopback(int(seconds * kRate))};
    }
};

}  // namespace audio_test
