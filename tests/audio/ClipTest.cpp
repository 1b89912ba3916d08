// Clips from files: decoding, exact lengths without a device, broken files,
// clip fields in scene data and loads on a worker thread.
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "tests/support/WorldFixture.h"

#include <fstream>
#include <sstream>

using namespace eng;

namespace {

// Writes sound files into the test resources, loads them back as clips and checks samples, lengths
// and error messages. WAV files are put together byte by byte from the helpers here, while Ogg
// files are copied from the test data. The fixture shuts audio down after the base setup, so
// lengths and decoding have to come from the file alone. The last tests load on worker threads,
// where a test must wait for its loads before its files go away.
std::string Little(uint32_t value, int bytes) {
    std::string out;
    // Lowest byte first, as WAV stores numbers: Little(16, 4) gives the bytes 16, 0, 0, 0. With at
    // most 4 bytes the shift stays below the 32 bits of the value.
    for (int i = 0; i < bytes; ++i) out += char((value >> (8 * i)) & 0xFF);
    return out;
}

/// A WAV file around raw sample bytes.
std::string Wav(int tag, int channels, int bits, int rate, const std::string& data) {
    // These fields add up to the 16 bytes announced in the chunk header below. For 16-bit stereo
    // at 8000 Hz the byte rate is 32000 and a frame takes 4 bytes.
    std::string fmt = Little(tag, 2) + Little(channels, 2) + Little(rate, 4) + Little(rate * channels * bits / 8, 4) +
                      Little(channels * bits / 8, 2) + Little(bits, 2);
    // The LIST chunk makes the decoder skip something it does not need before the samples. Its
    // size is odd, so a pad byte follows that the size of 3 leaves out; a reader that forgets the
    // pad looks for "data" one byte too early. The zero is added as its own string because a
    // literal would end at it.
    std::string chunks = "fmt " + Little(16, 4) + fmt + "LIST" + Little(3, 4) + "abc" + std::string(1, '\0') + "data" +
                         Little(uint32_t(data.size()), 4) + data;
    // The RIFF size counts the 4 bytes of "WAVE" and the chunks, but not the 8 bytes before them.
    return "RIFF" + Little(uint32_t(4 + chunks.size()), 4) + "WAVE" + chunks;
}

// Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string and
// no error here.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Clips are plain data: none of these tests opens a device.
class ClipTest : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Audio::Shutdown();
    }
};

TEST_F(ClipTest, WavEncodingsDecodeToTheSameSamples) {
    struct Case {
        const char* name;
        int tag, channels, bits;
        std::string data;  // two frames: full positive, then half negative, per channel
    };
    const Case cases[] = {
        {"u8", 1, 1, 8, "\xFF\x40"},
        {"s16", 1, 1, 16, Little(32767, 2) + Little(uint16_t(-16384), 2)},
        {"s24", 1, 1, 24, Little(0x7FFFFF, 3) + Little(0xC00000, 3)},
        {"s32", 1, 1, 32, Little(0x7FFFFFFF, 4) + Little(0xC0000000, 4)},
        {"f32", 3, 1, 32, Little(0x3F800000, 4) + Little(0xBF000000, 4)},
        {"stereo", 1, 2, 16,
         Little(32767, 2) + Little(32767, 2) + Little(uint16_t(-16384), 2) + Little(uint16_t(-16384), 2)},
    };
    for (const Case& c : cases) {
        WriteResource(std::string("Sounds/") + c.name + ".wav", Wav(c.tag, c.channels, c.bits, 8000, c.data));
        auto clip = Resources::Load<AudioClip>(std::string("Sounds/") + c.name);
        ASSERT_NE(clip, nullptr) << c.name;
        EXPECT_EQ(clip->name, c.name);
        EXPECT_EQ(clip->channels(), c.channels) << c.name;
        // Frames are counted per channel: the stereo case holds four samples but still two frames.
        EXPECT_EQ(clip->frames(), 2) << c.name;
        EXPECT_FLOAT_EQ(clip->length(), 2.0f / 8000) << c.name;
        // The tolerance is set by the 8-bit case: 255 lies 127 above the centre of 128, which
        // scales to 127 * 256 = 32512, or 255 short of 32767.
        EXPECT_NEAR(clip->samples().front(), 32767, 260) << c.name;
        EXPECT_NEAR(clip->samples().back(), -16384, 260) << c.name;
    }
}

TEST_F(ClipTest, OggLengthIsExactWithoutDevice) {
    ASSERT_FALSE(Audio::IsAudible());
    WriteResource("Music/Tone.ogg", ReadFile("tests/audio/data/tone.ogg"));
    auto clip = Resources::Load<AudioClip>("Music/Tone");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->frames(), 33075);  // 1.5 s at 22050 Hz, to the frame
    EXPECT_FLOAT_EQ(clip->length(), 1.5f);
    EXPECT_EQ(clip->frequency(), 22050);
}

TEST_F(ClipTest, BrokenFilesAreLoggedByNameAndGiveNone) {
    expectErrors = true;
    struct Case {
        const char* path;
        std::string bytes;
        const char* problem;
    };
    // The first four are damaged as files; the last two are well-formed but have a channel count
    // or a sample size that is refused, and the message has to give that number.
    const Case cases[] = {
        {"Sounds/Garbage.ogg", "this is not a sound", "Ogg Vorbis"},
        {"Sounds/Cut.ogg", ReadFile("tests/audio/data/tone.ogg").substr(0, 40), "Ogg Vorbis"},
        {"Sounds/Text.wav", "RIFF and then nothing", "RIFF WAVE"},
        {"Sounds/NoData.wav", "RIFF" + Little(16, 4) + "WAVEfmt " + Little(16, 4) + std::string(16, '\1'), "data"},
        {"Sounds/Surround.wav", Wav(1, 6, 16, 8000, std::string(24, '\0')), "6 channels"},
        {"Sounds/Odd.wav", Wav(1, 1, 12, 8000, std::string(4, '\0')), "12-bit"},
    };
    for (const Case& c : cases) {
        WriteResource(c.path, c.bytes);
        std::string path = c.path;
        // Resources are loaded without their extension, so "Sounds/Cut.ogg" is asked for as
        // "Sounds/Cut".
        path = path.substr(0, path.rfind('.'));
        // Cleared for each case, or a message from an earlier one could satisfy the checks below.
        errors.clear();
        EXPECT_EQ(Resources::Load<AudioClip>(path), nullptr) << c.path;
        // Has to stop the test when nothing was logged, because the failure messages below read
        // errors.front().
        ASSERT_FALSE(errors.empty()) << c.path;
        EXPECT_TRUE(ErrorMentions(path)) << errors.front();
        EXPECT_TRUE(ErrorMentions(c.problem)) << errors.front();
    }
}

TEST_F(ClipTest, SceneDataNamesClipsAndReportsMissingOnes) {
    WriteResource("Sounds/Door.wav", Wav(1, 1, 16, 8000, std::string(800, '\0')));
    WriteResource("Scenes/Hall.yaml", R"(
- name: Door
  AudioSource: {clip: Sounds/Door, volume: 3, spatialBlend: -1, loop: true, playOnAwake: false}
- name: Bell
  AudioSource: {clip: Sounds/Bell}
)");
    expectErrors = true;
    world().LoadSceneNow("Hall");
    auto* door = Find("Door")->GetComponent<AudioSource>();
    ASSERT_NE(door->clip, nullptr);
    // 800 bytes of 16-bit mono are 400 frames, which last 0.05 s at 8000 Hz.
    EXPECT_FLOAT_EQ(door->clip->length(), 0.05f);
    // The scene's volume of 3 and blend of -1 are outside the range 0 to 1 and are clamped on
    // loading.
    EXPECT_EQ(float(door->volume), 1.0f);
    EXPECT_EQ(float(door->spatialBlend), 0.0f);
    EXPECT_TRUE(door->loop);
    EXPECT_FALSE(door->isPlaying());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(ErrorMentions("Hall.yaml:5")) << errors.front();
    EXPECT_TRUE(ErrorMentions("Sounds/Bell")) << errors.front();
}

TEST_F(ClipTest, WorkerThreadLoadsFinishOrCanBeAbandoned) {
    WriteResource("Music/Tone.ogg", ReadFile("tests/audio/data/tone.ogg"));
    AsyncLoad<AudioClip> load("Music/Tone");
    while (!load.IsDone()) std::this_thread::yield();
    ASSERT_NE(load.Result(), nullptr);
    EXPECT_FLOAT_EQ(load.Result()->length(), 1.5f);

    // Left behind at a scene change, a load in flight is dropped when done.
    constexpr int kLoads = 4;
    std::vector<AsyncLoad<AudioClip>> abandoned;
    abandoned.reserve(kLoads);
    for (int i = 0; i < kLoads; ++i) abandoned.emplace_back("Music/Tone");
    // Copies that wait for the workers, so they are done before this test's
    // files are deleted.
    auto watchers = abandoned;
    for (auto& l : abandoned) l.Abandon();
    world().Reset();
    EXPECT_FALSE(abandoned.front().IsValid());
    // Abandoning one handle must not take the result away from its copies: they still finish with
    // a clip, even after the world was reset.
    for (auto& w : watchers) {
        while (!w.IsDone()) std::this_thread::yield();
        EXPECT_NE(w.Result(), nullptr);
    }
}

// The test driver's runs may not hang on thread timing: each load is done
// at its first poll, in the same frame every run.
TEST_F(ClipTest, LoadsCanBeMadeToFinishAtTheirFirstPoll) {
    WriteResource("Music/Tone.ogg", ReadFile("tests/audio/data/tone.ogg"));
    AsyncLoads::FinishOnFirstPoll(true);
    for (int i = 0; i < 4; ++i) {
        AsyncLoad<AudioClip> load("Music/Tone");
        // Asked once, with no waiting loop: a load that needed a second poll would fail here.
        EXPECT_TRUE(load.IsDone());
        ASSERT_NE(load.Result(), nullptr);
    }
    // The switch is shared by all loads, so it is turned off again for the tests that follow.
    AsyncLoads::FinishOnFirstPoll(false);
}

}  // namespace
