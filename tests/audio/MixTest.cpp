// What the loopback output mixes: levels, one-shots, panning and the voice limit.
#include "tests/audio/AudioFixture.h"

#include "engine/core/Maths.h"

using namespace eng;
using namespace audio_test;

namespace {

// Plays sine tones through the loopback output and measures the level of each frequency in the
// left and right ear. A test changes a volume, a position or a blend and renders again; Render
// runs a frame first, which is when the change reaches the voices. Levels are mostly compared as
// ratios to an earlier render, so the checks do not depend on the mixer's overall gain.
class MixTest : public AudioTest {};

TEST_F(MixTest, ToneLevelFollowsSourceAndListenerVolume) {
    auto tone = Tone(440, 2);
    AudioSource* source = Source("Music");
    source->clip = tone;
    source->Play();
    Mix full = Render();
    float reference = full.Level(440, 0);
    EXPECT_GT(reference, 0.2f);
    EXPECT_NEAR(full.Level(440, 1), reference, reference * 0.01f) << "a flat sound is centred";
    // A render of 0.25 s holds 110 whole cycles of 440 Hz and 250 of 1000 Hz, so the tone does not
    // leak into the other measurement.
    EXPECT_LT(full.Level(1000, 0), reference * 0.01f) << "nothing but the tone";

    struct Case {
        float sourceVolume, listenerVolume, expected;
    };
    // The expected level is the product of the two volumes, each at most 1: 0.5 * 0.5 gives 0.25,
    // while a source volume of 2 counts as 1.
    for (Case c : {Case{0.5f, 1, 0.5f}, Case{1, 0.5f, 0.5f}, Case{0.5f, 0.5f, 0.25f}, Case{2, 1, 1}, Case{1, 0, 0}}) {
        source->volume = c.sourceVolume;
        AudioListener::volume = c.listenerVolume;
        Mix mix = Render();
        EXPECT_NEAR(mix.Level(440, 0) / reference, c.expected, 0.02f)
            << "source " << c.sourceVolume << ", listener " << c.listenerVolume;
    }
}

TEST_F(MixTest, OneShotsOverlapScaleAndEndWithStop) {
    // At an amplitude of 0.25 two copies add up to 0.5, which leaves room below full scale.
    auto tone = Tone(440, 2, 0.25f);
    AudioSource* source = Source("Voice");
    source->PlayOneShot(tone);
    float single = Render().Level(440, 0);
    ASSERT_GT(single, 0.05f);

    // Without this the first shot, 2 s long, would still sound under the next two and the ratio
    // would be near 3.
    source->Stop();
    source->PlayOneShot(tone);
    source->PlayOneShot(tone);
    // Started in the same frame, the two copies are in phase: twice the amplitude.
    EXPECT_NEAR(Render().Level(440, 0) / single, 2, 0.05f);

    source->Stop();
    source->volume = 0.5f;
    // The scale is not clamped by itself: 2 * 0.5 gives 1, where a scale cut to 1 would give half
    // the level.
    source->PlayOneShot(tone, 2);
    EXPECT_NEAR(Render().Level(440, 0) / single, 1, 0.03f) << "a scale of 2 on half volume";

    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_LT(Render().Peak(), 1e-4f);
}

TEST_F(MixTest, PositionedSoundsPanAndFlatOnesDoNot) {
    Listener();
    auto tone = Tone(440, 2);
    AudioSource* source = Source("Engine", {3, 0, 0});
    source->clip = tone;
    source->spatialBlend = 1;
    source->Play();

    Mix right = Render();
    EXPECT_GT(right.Level(440, 1), 3 * right.Level(440, 0)) << "x is to the listener's right";

    source->object().SetPosition({-3, 0, 0});
    Mix left = Render();
    EXPECT_GT(left.Level(440, 0), 3 * left.Level(440, 1));

    // Turning the listener round puts the same source on the other side.
    Find("Camera")->SetRotation(math::Euler(0, 180, 0));
    // The source is still at x = -3, which is to the right of a listener facing the other way.
    Mix turned = Render();
    EXPECT_GT(turned.Level(440, 1), 3 * turned.Level(440, 0));

    source->spatialBlend = 0;
    Mix flat = Render();
    EXPECT_NEAR(flat.Level(440, 0), flat.Level(440, 1), flat.Level(440, 0) * 0.01f);
}

TEST_F(MixTest, DistanceFadesOnlyPositionedSounds) {
    Listener();
    auto tone = Tone(440, 2);
    AudioSource* source = Source("Engine", {0, 0, 1});
    source->clip = tone;
    source->spatialBlend = 1;
    source->Play();
    // Measured at distance 1 and straight ahead, so that moving along z changes the distance but
    // not the panning, and one ear is enough to compare.
    float near = Render().Level(440, 0);

    source->object().SetPosition({0, 0, 4});
    // From 1 to 4 units away the level falls to 1 / 4.
    EXPECT_NEAR(Render().Level(440, 0) / near, 0.25f, 0.01f) << "1 / distance past the minimum";

    source->spatialBlend = 0;
    EXPECT_NEAR(Render().Level(440, 0) / near, 1, 0.01f);
}

TEST_F(MixTest, VoiceLimitDropsTheQuietest) {
    Audio::SetVoiceLimit(2);
    struct Voice {
        float hertz, volume;
    };
    std::vector<AudioSource*> sources;
    // Each voice has its own frequency, so the single mix shows which ones were heard. The clips
    // have the same amplitude, which leaves the volume to decide: 660 Hz at 0.3 is the quietest.
    for (Voice v : {Voice{440, 1}, Voice{660, 0.3f}, Voice{880, 0.8f}}) {
        AudioSource* s = Source(fmt::format("Tone{}", v.hertz));
        s->clip = Tone(v.hertz, 3, 0.3f);
        s->volume = v.volume;
        s->loop = true;
        s->Play();
        sources.push_back(s);
    }
    Mix mix = Render();
    EXPECT_EQ(Audio::HeardVoices(), 2);
    EXPECT_GT(mix.Level(440, 0), 0.05f);
    EXPECT_GT(mix.Level(880, 0), 0.05f);
    EXPECT_LT(mix.Level(660, 0), 0.002f) << "the quietest is dropped";
    EXPECT_TRUE(sources[1]->isPlaying()) << "unheard, it still keeps time";

    // Once it is the louder, it comes back and the other drops out.
    sources[1]->volume = 1;
    // The volumes are now 1, 1 and 0.1, so 880 Hz is the one over the limit of 2.
    sources[2]->volume = 0.1f;
    mix = Render();
    EXPECT_GT(mix.Level(660, 0), 0.05f);
    EXPECT_LT(mix.Level(880, 0), 0.002f);
}

TEST_F(MixTest, EmptyClipsAreSilentAndNoError) {
    AudioSource* source = Source("Nothing");
    // Three ways to have nothing to play: no clip on the source, a null one-shot and a clip
    // without frames. None may leave the source playing.
    source->Play();
    source->PlayOneShot(nullptr);
    source->PlayOneShot(AudioClip::Create("empty", {}, 1, kRate));
    EXPECT_FALSE(source->isPlaying());
    EXPECT_LT(Render().Peak(), 1e-6f);
}

}  // namespace
