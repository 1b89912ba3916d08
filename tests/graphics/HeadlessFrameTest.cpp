// A game run without a window still ends each frame with an empty list of
// screen-space batches: nothing draws them, so nothing else would drop them.
#include "engine/graphics/Draw2D.h"
#include "engine/runtime/GameLoop.h"

#include <gtest/gtest.h>

using namespace eng;

TEST(HeadlessFrame, ScreenBatchesGoAtTheFramesEnd) {
    LaunchSettings launch;
    launch.headless = true;
    launch.silent = true;
    launch.resources = "resources";
    launch.firstScene = "MainMenu";  // its canvases draw every frame
    ASSERT_TRUE(GameLoop::Start(launch));
    for (int frame = 0; frame < 3; ++frame) {
        Draw2D::Quad({0, 0, 10, 10}, Color::White());
        GameLoop::Step(0.025f);
        EXPECT_TRUE(Draw2D::SortedBatches().empty()) << "after frame " << frame;
    }
    GameLoop::Stop();
}
