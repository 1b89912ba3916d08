#include "engine/scene/Time.h"
#include "level/common/Timer.h"
#include "tests/level/LevelFixture.h"

namespace {

using namespace game;
using level_test::LevelTest;

using TimerTest = LevelTest;

TEST_F(TimerTest, CountsScaledGameTimeFromItsLastReset) {
    Frames(5);
    Timer neverReset;
    EXPECT_NEAR(neverReset.Seconds(), Time::time, 1e-6);
    EXPECT_GT(neverReset.Seconds(), 0.09f);

    Timer span;
    span.Reset();
    EXPECT_EQ(span.Seconds(), 0.0f);
    Frames(1);
    float first = span.Seconds();
    EXPECT_NEAR(first, 0.02f, 1e-5);
    EXPECT_EQ(span.Seconds(), first);  // one value for the whole frame
    EXPECT_EQ(span.seconds, first);

    // The pause menu's time scale: one real second moves the timer 0.01 s.
    Time::timeScale = 0.01f;
    Frames(50);
    Time::timeScale = 1;
    EXPECT_NEAR(span.Seconds(), 0.03f, 1e-4);
}

}  // namespace
