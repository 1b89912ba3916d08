// The full-screen call with a real (offscreen) window: it blocks for the
// video's length, hands letterboxed pictures to the presenter, ends when the
// window closes and reports the time it took so the frame loop can drop it.
#include "engine/audio/Audio.h"
#include "engine/platform/Platform.h"
#include "engine/video/Video.h"
#include "tests/support/WorldFixture.h"

#include <chrono>
#include <cstdlib>
#include <fstream>

using namespace eng;

namespace {

// Gives each test a real window, the video as a resource and silent audio, with the elapsed time
// already drained.
class VideoWindow : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // SDL reads this variable when its video part starts, so it must be set before
        // Platform::Init. The last argument of 0 keeps a driver already chosen in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        ASSERT_TRUE(Platform::Init());
        ASSERT_TRUE(Platform::CreateWindow(640, 480, false, "Korvath 2 video test"));
        std::ifstream in("tests/video/data/bar.mp4", std::ios::binary);
        WriteResource("Videos/Bar.mp4", std::string(std::istreambuf_iterator<char>(in), {}));
        Audio::Init({Audio::Output::Silent});
        Video::TakeElapsedRealTime();
    }
    void TearDown() override {
        // The presenters capture locals of the test body by reference, and those are gone by now,
        // so the presenter is dropped before anything else shuts down.
        Video::SetPresenter(nullptr);
        Platform::Shutdown();
        WorldTest::TearDown();
    }
};

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

TEST_F(VideoWindow, BlocksForItsLengthAndReportsTheTimeTaken) {
    int pictures = 0, endsWithPicturesShown = 0;
    Rect letterbox;
    Video::SetPresenter(
        [&](const VideoFrame& frame, const Rect& box) {
            EXPECT_EQ(frame.width, 320);
            ++pictures;
            letterbox = box;
        },
        [&] { endsWithPicturesShown += pictures > 0; });
    auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(Video::PlayFullScreen("Bar.mp4"));
    double wall = SecondsSince(start);
    EXPECT_GE(wall, 1.99);
    EXPECT_LT(wall, 2.5);
    EXPECT_GE(pictures, 46) << "a loaded machine may skip a late picture, not many";
    EXPECT_EQ(endsWithPicturesShown, 1) << "the presenter hears of the end once, after the pictures";
    // The full width of 640 gives a height of 640 * 9 / 16 = 360, leaving (480 - 360) / 2 = 60
    // above and below.
    EXPECT_EQ(letterbox, (Rect{0, 60, 640, 360}));  // 16:9 on a 4:3 window
    // The reported time has to match the measured one closely, since a frame loop subtracting it
    // would otherwise see a jump.
    EXPECT_NEAR(Video::TakeElapsedRealTime(), wall, 0.01);
    EXPECT_FALSE(Platform::QuitRequested());
}

TEST_F(VideoWindow, ClosingTheWindowEndsItAndLeavesTheQuitForTheLoop) {
    int pictures = 0;
    Video::SetPresenter([&](const VideoFrame&, const Rect&) {
        // Comparing with == asks to quit only once, and the count staying at 5 shows that no
        // picture follows the request.
        if (++pictures == 5) Platform::Quit();
    });
    auto start = std::chrono::steady_clock::now();
    // Being closed early still counts as having played, so the call returns true.
    EXPECT_TRUE(Video::PlayFullScreen("Bar.mp4"));
    EXPECT_EQ(pictures, 5);
    // Five pictures take about 0.21 s, well under both this limit and the full 2 s.
    EXPECT_LT(SecondsSince(start), 0.5);
    // Playback notices the quit request but does not consume it, so the caller's loop can still
    // act on it.
    EXPECT_TRUE(Platform::QuitRequested());
}

}  // namespace
