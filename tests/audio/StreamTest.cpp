// Long music plays from its file a little at a time: what it sounds like must
// not change from the clip decoded whole, across buffer refills, loop joins,
// seeks and pauses.
#include "tests/audio/AudioFixture.h"

#include "engine/audio/PcmDecoding.h"
#include "engine/resources/Resources.h"

#include <fstream>
#include <sstream>

using namespace eng;
using namespace audio_test;

namespace {

// 10.5 s of stereo sweeps at the loopback's rate: longer than the streaming
// threshold and than several stream buffers.
constexpr const char* kSweep = "tests/audio/data/sweep.ogg";
constexpr int kSweepFrames = 504000;
constexpr int kFramesPerGameFrame = kRate / 50;  // the test world steps 0.02 s

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

AudioClipPtr DecodedWhole(const std::string& path) {
    auto decoded = pcm::DecodeOgg(ReadFile(path));
    return AudioClip::Create("whole", std::move(decoded.sound->samples), decoded.sound->channels,
                             decoded.sound->sampleRate);
}

class StreamTest : public AudioTest {
protected:
    /// Plays `clip` as a game would, one mixed slice per frame, and gives
    /// what the listener heard. `script` may act on the source before a frame.
    template <class Script>
    std::vector<float> Play(const AudioClipPtr& clip, bool loop, int gameFrames, Script script) {
        AudioSource* source = Source("Music");
        source->clip = clip;
        source->loop = loop;
        source->Play();
        std::vector<float> heard;
        for (int frame = 0; frame < gameFrames; ++frame) {
            script(*source, frame);
            Frames(1);
            auto slice = Audio::RenderLoopback(kFramesPerGameFrame);
            heard.insert(heard.end(), slice.begin(), slice.end());
        }
        Destroy(&source->object());
        Frames(1);
        Audio::RenderLoopback(kRate / 10);  // let the old voice fade out of the mix
        return heard;
    }

    static float LargestDifference(const std::vector<float>& a, const std::vector<float>& b) {
        EXPECT_EQ(a.size(), b.size());
        float largest = 0;
        for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) largest = std::max(largest, std::abs(a[i] - b[i]));
        return largest;
    }
    static float Peak(const std::vector<float>& samples, size_t from = 0) {
        float peak = 0;
        for (size_t i = from; i < samples.size(); ++i) peak = std::max(peak, std::abs(samples[i]));
        return peak;
    }
};

TEST_F(StreamTest, LongOggFilesStreamAndShortOnesDecodeWhole) {
    WriteResource("Music/Sweep.ogg", ReadFile(kSweep));
    WriteResource("Sounds/Tone.ogg", ReadFile("tests/audio/data/tone.ogg"));
    auto music = Resources::Load<AudioClip>("Music/Sweep");
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->streamed());
    EXPECT_TRUE(music->samples().empty()) << "a streamed piece holds no samples";
    EXPECT_EQ(music->name, "Sweep");
    EXPECT_EQ(music->frames(), kSweepFrames);
    EXPECT_EQ(music->channels(), 2);
    EXPECT_FLOAT_EQ(music->length(), 10.5f);

    auto tone = Resources::Load<AudioClip>("Sounds/Tone");
    ASSERT_NE(tone, nullptr);
    EXPECT_FALSE(tone->streamed());
    EXPECT_EQ(size_t(tone->frames()), tone->samples().size());
}

TEST_F(StreamTest, StreamedPlaysTheSameSamplesAsDecodedWhole) {
    auto whole = DecodedWhole(kSweep);
    auto streamed = AudioClip::CreateStreamed(kSweep);
    ASSERT_TRUE(whole && streamed);
    ASSERT_EQ(streamed->frames(), whole->frames());

    // A clip in memory that starts or jumps mid-way lands where OpenAL's float
    // seconds put it, a hair off the frame: the two differ by at most 0.003
    // then, against a signal of 0.5, where a gap or a click would differ by
    // the whole signal. From the clip's start they match to the last bit.
    constexpr float kExact = 1e-4f, kHairOff = 0.01f;
    struct Case {
        const char* name;
        bool loop;
        int gameFrames;
        std::function<void(AudioSource&, int)> script;
        float tolerance;
    };
    const float nearEnd = whole->length() - 0.5f;
    const Case cases[] = {
        {"from the start over several refills", false, 100, [](AudioSource&, int) {}, kExact},
        {"across the loop join", true, 75,
         [=](AudioSource& s, int frame) {
             if (frame == 0) s.SetTime(nearEnd);
         },
         kHairOff},
        {"seek back and forth", true, 60,
         [](AudioSource& s, int frame) {
             if (frame == 20) s.SetTime(7.3f);
             if (frame == 40) s.SetTime(0.9f);
         },
         kHairOff},
        {"pause and go on", false, 60,
         [](AudioSource& s, int frame) {
             if (frame == 15) s.Pause();
             if (frame == 30) s.UnPause();
         },
         kExact},
    };
    for (const Case& c : cases) {
        auto expected = Play(whole, c.loop, c.gameFrames, c.script);
        auto heard = Play(streamed, c.loop, c.gameFrames, c.script);
        ASSERT_GT(Peak(expected), 0.1f) << c.name;
        EXPECT_LT(LargestDifference(heard, expected), c.tolerance) << c.name;
    }
}

TEST_F(StreamTest, StreamedPieceEndsOnceAndLeavesSilence) {
    auto streamed = AudioClip::CreateStreamed(kSweep);
    ASSERT_NE(streamed, nullptr);
    bool playingAfterEnd = true;
    // From 0.3 s before the end, 1 s of frames: the last 0.7 s must be silent.
    auto heard = Play(streamed, false, 50, [&](AudioSource& s, int frame) {
        if (frame == 0) s.SetTime(streamed->length() - 0.3f);
        if (frame == 49) playingAfterEnd = s.isPlaying();
    });
    EXPECT_FALSE(playingAfterEnd);
    EXPECT_GT(Peak(heard), 0.1f);
    EXPECT_LT(Peak(heard, heard.size() / 2), 1e-4f) << "nothing replays after the end";
}

TEST_F(StreamTest, UnreadableStreamsAreLoggedAndSilent) {
    expectErrors = true;
    EXPECT_EQ(AudioClip::CreateStreamed("tests/audio/data/missing.ogg"), nullptr);
    EXPECT_TRUE(ErrorMentions("missing.ogg"));

    // A piece whose file goes away after loading plays silently.
    WriteResource("Music/Gone.ogg", ReadFile(kSweep));
    auto clip = Resources::Load<AudioClip>("Music/Gone");
    ASSERT_NE(clip, nullptr);
    std::filesystem::remove(Resources::Root() / "Music/Gone.ogg");
    errors.clear();
    auto heard = Play(clip, true, 10, [](AudioSource&, int) {});
    EXPECT_LT(Peak(heard), 1e-4f);
    EXPECT_TRUE(ErrorMentions("Gone.ogg"));
}

}  // namespace
