// Playing a video on a clock that tests drive: timing, sound through the
// loopback output, closing the window, letterboxing and the full-screen call.
#include "engine/audio/Audio.h"
#include "engine/platform/Platform.h"
#include "engine/video/Letterbox.h"
#include "engine/video/Video.h"
#include "engine/video/VideoPlayback.h"
#include "tests/support/WorldFixture.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>

using namespace eng;

namespace {

constexpr const char* kBarVideo = "tests/video/data/bar.mp4";
// Frames per second of the loopback output. FakeTime turns seconds into frames with it and LevelOf
// turns hertz into an angle, so both must agree with what Audio::Init was given.
constexpr int kRate = 48000;

/// Time passes only when the playback sleeps; while it does, the loopback
/// output mixes that much sound.
struct FakeTime {
    double now = 0;
    std::vector<float> mixed;
    // Both functions keep a pointer to this object, so it must outlive the clock and stay where it
    // is.
    PlaybackClock Clock() {
        return {[this] { return now; },
                [this](double seconds) {
                    now += seconds;
                    // Sleeping 1/24 s asks for 48000 / 24 = 2000 frames. Rounding to the nearest
                    // frame avoids losing one when the product falls just below a whole number.
                    auto frames = Audio::RenderLoopback(int(std::lround(seconds * kRate)));
                    mixed.insert(mixed.end(), frames.begin(), frames.end());
                }};
    }
};

// Stands in for the window. It keeps the time of each picture shown and reports itself closed once
// closeAfter pictures have been shown; a negative value never closes it.
struct RecordingScreen : VideoScreen {
    int closeAfter = -1;
    std::vector<double> shown;
    bool KeepOpen() override { return closeAfter < 0 || int(shown.size()) < closeAfter; }
    void Show(const VideoFrame& frame) override { shown.push_back(frame.time); }
};

// Amplitude of a single frequency in the left channel, found by correlating the samples with a
// cosine and a sine. Using both makes the result independent of the tone's phase. A steady sine of
// amplitude 0.5 gives about 0.5 over many periods.
float LevelOf(const std::vector<float>& stereo, float hertz) {
    // Angle the tone advances per frame: 440 Hz at 48000 frames per second is about 0.0576
    // radians.
    double omega = 2 * std::numbers::pi * hertz / kRate, re = 0, im = 0;
    size_t frames = stereo.size() / 2;
    for (size_t i = 0; i < frames; ++i) {
        re += stereo[2 * i] * std::cos(omega * double(i));
        im -= stereo[2 * i] * std::sin(omega * double(i));
    }
    // With no frames the level is 0, which also avoids a division by zero.
    return frames ? float(2 * std::hypot(re, im) / double(frames)) : 0;
}

// Opens the test video and a loopback output for each test, so that decoder, clock and screen all
// start fresh.
class Playback : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        ASSERT_TRUE(Audio::Init({Audio::Output::Loopback, kRate}));
        std::string problem;
        ASSERT_TRUE(decoder.Open(kBarVideo, problem)) << problem;
    }
    void TearDown() override {
        // Audio goes down before the world, the reverse of the order in SetUp.
        Audio::Shutdown();
        WorldTest::TearDown();
    }
    VideoDecoder decoder;
    FakeTime time;
    RecordingScreen screen;
};

TEST_F(Playback, ShowsEveryPictureOnTimeAndPlaysTheSound) {
    PlaybackResult result = PlayDecodedVideo(decoder, screen, time.Clock());
    EXPECT_FALSE(result.closed);
    EXPECT_EQ(result.picturesDecoded, 48);
    // The loop below only visits what was recorded, so a missing picture has to be caught by this
    // count.
    ASSERT_EQ(result.picturesShown, 48);
    for (size_t i = 0; i < screen.shown.size(); ++i) EXPECT_NEAR(screen.shown[i], double(i) / 24, 1e-6);
    // It holds the last picture for its full interval, and no longer.
    EXPECT_GE(time.now, 2.0 - 1e-6);
    // 48 pictures of 1/24 s each make 2 s. The bounds leave room for rounding but not for another
    // picture interval of about 0.042 s.
    EXPECT_LT(time.now, 2.02);
    EXPECT_NEAR(result.soundSeconds, 2.0, 0.05);
    EXPECT_GT(LevelOf(time.mixed, 440), 0.05f) << "the video's tone reached the mix";
}

TEST_F(Playback, ClosingTheWindowEndsItAtOnce) {
    screen.closeAfter = 10;
    PlaybackResult result = PlayDecodedVideo(decoder, screen, time.Clock());
    EXPECT_TRUE(result.closed);
    EXPECT_EQ(result.picturesShown, 10);
    // Ten pictures take 10 / 24 = 0.417 s. Less than a quarter of an interval is allowed on top,
    // so playback cannot wait out another picture after the close.
    EXPECT_LT(time.now, 10.0 / 24 + 0.01);
}

TEST(Letterbox, KeepsTheAspectCentredOnBlack) {
    struct Case {
        Vec2 screen, picture;
        Rect expected;
    };
    // The picture is scaled by the smaller of the two ratios and centred. 1280x720 on 1024x768
    // scales by 0.8 to 1024x576, which leaves (768 - 576) / 2 = 96 above and below. A zero size on
    // either side gives an empty rectangle.
    const Case cases[] = {
        {{1280, 720}, {320, 180}, {0, 0, 1280, 720}},        // same shape: fills the screen
        {{1024, 768}, {1280, 720}, {0, 96, 1024, 576}},      // 4:3 screen: bars above and below
        {{2560, 1080}, {1920, 1080}, {320, 0, 1920, 1080}},  // wide screen: bars at the sides
        {{1280, 720}, {720, 1280}, {437.5f, 0, 405, 720}},   // upright picture
        {{640, 480}, {2, 1}, {0, 80, 640, 320}},             // tiny picture scaled up
        {{0, 720}, {320, 180}, {}},                          // nothing to draw into
        {{1280, 720}, {0, 0}, {}},
    };
    for (const Case& c : cases) {
        Rect r = Letterbox(c.screen, c.picture);
        EXPECT_NEAR(r.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(r.y, c.expected.y, 1e-3f);
        EXPECT_NEAR(r.width, c.expected.width, 1e-3f);
        EXPECT_NEAR(r.height, c.expected.height, 1e-3f);
    }
}

class FullScreen : public testing_support::WorldTest {};

TEST_F(FullScreen, MissingFilesAreLoggedAndHeadlessRunsPassOver) {
    // The calls below would really play if a window existed, so the test stops here in that case.
    ASSERT_FALSE(Platform::HasWindow());
    std::ifstream in(kBarVideo, std::ios::binary);
    WriteResource("Videos/Intro.mp4", std::string(std::istreambuf_iterator<char>(in), {}));
    // Discards time counted before this test, so that the reading near the end covers only the
    // calls made here.
    Video::TakeElapsedRealTime();

    auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(Video::PlayFullScreen("Intro.mp4")) << "no window: nothing plays";
    // The name is accepted with its folder as well as without it: neither form may log an error.
    EXPECT_FALSE(Video::PlayFullScreen("Videos/Intro.mp4"));
    EXPECT_TRUE(errors.empty());

    expectErrors = true;
    EXPECT_FALSE(Video::PlayFullScreen("Outro.mp4"));
    // A path that climbs out with ".." must be logged as an error too, which makes the second of
    // the two counted below.
    EXPECT_FALSE(Video::PlayFullScreen("../Videos/Intro.mp4"));
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_TRUE(ErrorMentions("Outro.mp4"));
    // The video lasts 2 s, so finishing all four calls within half a second shows that none of
    // them played it.
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(), 0.5);

    double spent = Video::TakeElapsedRealTime();
    EXPECT_GE(spent, 0.0);
    EXPECT_LT(spent, 0.5);
    EXPECT_EQ(Video::TakeElapsedRealTime(), 0.0) << "taken once";
}

}  // namespace
