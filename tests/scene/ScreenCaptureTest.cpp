// Screenshot requests: the next frame's pictures and those of a film asked for ahead.
#include "engine/scene/ScreenCapture.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {

std::vector<std::string> Paths(const std::vector<ScreenCapture::Request>& requests) {
    std::vector<std::string> out;
    out.reserve(requests.size());
    for (const auto& r : requests) out.push_back(r.path);
    return out;
}

TEST(ScreenCapture, FilmRequestsWaitForTheirPointOfTheFilmWhileFrameRequestsGoNextFrame) {
    ScreenCapture::TakePending();
    ScreenCapture::TakeVideoPending(1e9);
    ScreenCapture::AskFromVideo("late.png", 3);
    ScreenCapture::AskFromVideo("early.png", 0.5);
    ScreenCapture::Ask("menu.png", 9);

    // A frame drawn before the film takes only its own picture, at most 4 times the screen.
    auto frame = ScreenCapture::TakePending();
    EXPECT_EQ(Paths(frame), std::vector<std::string>{"menu.png"});
    EXPECT_EQ(frame.front().sizeFactor, 4);
    EXPECT_TRUE(ScreenCapture::TakePending().empty());

    EXPECT_TRUE(ScreenCapture::TakeVideoPending(0.2).empty());
    EXPECT_EQ(Paths(ScreenCapture::TakeVideoPending(1)), std::vector<std::string>{"early.png"});
    EXPECT_EQ(Paths(ScreenCapture::TakeVideoPending(3)), std::vector<std::string>{"late.png"});
    EXPECT_TRUE(ScreenCapture::TakeVideoPending(100).empty());
}

TEST(ScreenCapture, AskingAgainForAPathReplacesTheWaitingRequest) {
    ScreenCapture::TakePending();
    ScreenCapture::TakeVideoPending(1e9);
    ScreenCapture::AskFromVideo("film.png", 5);
    ScreenCapture::Ask("film.png");
    EXPECT_TRUE(ScreenCapture::TakeVideoPending(10).empty());
    EXPECT_EQ(Paths(ScreenCapture::TakePending()), std::vector<std::string>{"film.png"});
}

}  // namespace
