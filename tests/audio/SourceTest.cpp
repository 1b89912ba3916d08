// What a source does on its own clock, with or without a device: timing,
// restarts, pausing, clamped volumes, copies and the silent start-up.
#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/Time.h"
#include "tests/support/WorldFixture.h"

using namespace eng;

namespace {

// Runs sources against the world's frames with audio shut down, so what is tested is the source's
// own clock and state and not the mixer. The clips are silent, since only their length matters,
// and a frame of the test world lasts 0.02 s, which makes a clip of 0.1 s end on its fifth frame.
// The last test tries to open the speakers and expects the same timing when that fails.
constexpr int kRate = 8000;

AudioClipPtr Silence(float seconds) {
    return AudioClip::Create("quiet", std::vector<int16_t>(size_t(seconds * kRate)), 1, kRate);
}

class SourceTest : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Audio::Shutdown();
    }
    AudioSource* Source() { return world().CreateObject("Speaker")->AddComponent<AudioSource>(); }
};

TEST_F(SourceTest, PlaysForItsLengthOnRealTimeWhateverTheTimeScale) {
    // A scale of 0 would freeze a clock that ran on game time, and 3 would end the clip on the
    // second frame.
    for (float scale : {1.0f, 0.0f, 3.0f}) {
        Time::timeScale = scale;
        AudioSource* source = Source();
        source->clip = Silence(0.1f);
        source->Play();
        Frames(4);  // 0.08 s
        EXPECT_TRUE(source->isPlaying()) << "time scale " << scale;
        EXPECT_NEAR(source->time(), 0.08f, 1e-4f);
        Frames(1);
        EXPECT_FALSE(source->isPlaying()) << "time scale " << scale;
        Destroy(&source->object());
    }
}

TEST_F(SourceTest, PlayRestartsPauseHoldsAndLoopsWrap) {
    AudioSource* source = Source();
    source->clip = Silence(0.1f);
    source->Play();
    Frames(3);
    source->Play();
    EXPECT_EQ(source->time(), 0.0f);
    source->Pause();
    // These 0.2 s are twice the clip's length, so a clock that ran on through the pause could not
    // still read 0 afterwards.
    Frames(10);
    EXPECT_FALSE(source->isPlaying());
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);

    source->loop = true;
    Frames(6);  // 0.12 s into a 0.1 s loop
    EXPECT_TRUE(source->isPlaying());
    // The loop wraps by its length and keeps the rest: 0.12 - 0.1 = 0.02, not 0.
    EXPECT_NEAR(source->time(), 0.02f, 1e-4f);

    source->clip = Silence(1);  // a new clip stops the old one
    Frames(1);
    // The source still has loop set, so the new clip is what stopped it, not the end of the old
    // one.
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(SourceTest, OneShotsKeepTheSourcePlayingUntilTheLastEnds) {
    AudioSource* source = Source();
    source->PlayOneShot(Silence(0.05f));
    source->PlayOneShot(Silence(0.1f));
    Frames(3);
    // After 0.06 s the first shot is over and the second has 0.04 s left.
    EXPECT_TRUE(source->isPlaying());
    Frames(2);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(SourceTest, VolumeClampsReadsBackAndOutlastsClipChanges) {
    AudioSource* source = Source();
    source->volume = 1.5f;
    EXPECT_EQ(float(source->volume), 1.0f);
    source->volume = 0.4f;
    source->volume *= 0.5f;
    EXPECT_FLOAT_EQ(source->volume, 0.2f);
    // The product is clamped like an assigned value: 0.2 * 10 = 2 is stored as 1.
    source->volume *= 10;
    EXPECT_EQ(float(source->volume), 1.0f);
    source->volume = -1;
    EXPECT_EQ(float(source->volume), 0.0f);
    source->volume = 0.3f;
    source->clip = Silence(1);
    source->Play();
    // Swapped while the old clip plays; the volume belongs to the source and has to stay as it
    // was.
    source->clip = Silence(2);
    source->Play();
    EXPECT_FLOAT_EQ(source->volume, 0.3f);
}

TEST_F(SourceTest, PlayOnAwakeDisablingAndCopies) {
    auto clip = Silence(1);
    Object* speaker = world().CreateObject("Speaker");
    // Kept inactive until the clip is set, because a source wakes on activation and needs its clip
    // by then to start by itself.
    speaker->SetActive(false);
    auto* source = speaker->AddComponent<AudioSource>();
    source->clip = clip;
    speaker->SetActive(true);
    EXPECT_TRUE(source->isPlaying()) << "plays on awake";

    Frames(2);
    Object* copy = world().Instantiate(*speaker);
    auto* copied = copy->GetComponent<AudioSource>();
    EXPECT_TRUE(copied->isPlaying()) << "the copy wakes and starts its clip afresh";
    // The original is 0.04 s into its clip by now, so 0 shows that the position is not copied.
    EXPECT_EQ(copied->time(), 0.0f);

    speaker->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(copied->isPlaying());
}

TEST_F(SourceTest, ListenerVolumeResetsWithTheWorldOnly) {
    AudioListener::volume = 0.25f;
    world().Reset();
    EXPECT_EQ(float(AudioListener::volume), 1.0f);
}

TEST_F(SourceTest, NullDriverMeansSilenceWithOneLogLine) {
    // The test environment leaves OpenAL only its null driver.
    int lines = 0;
    // Counts whatever is logged above or beside Info. The listener holds a reference to the local
    // counter, so it has to be removed before the test ends.
    int id = Log::AddListener([&](LogLevel level, std::string_view) { lines += level != LogLevel::Info; });
    EXPECT_FALSE(Audio::Init({Audio::Output::Speakers}));
    Log::RemoveListener(id);
    EXPECT_EQ(lines, 1);
    EXPECT_FALSE(Audio::IsAudible());
    EXPECT_TRUE(Audio::RenderLoopback(100).empty());

    AudioSource* source = Source();
    source->clip = Silence(0.04f);
    source->Play();
    Frames(1);
    EXPECT_TRUE(source->isPlaying());
    // No device means no voice is heard, yet the source plays for its 0.04 s, or two frames.
    EXPECT_EQ(Audio::HeardVoices(), 0);
    Frames(1);
    EXPECT_FALSE(source->isPlaying());
}

}  // namespace
