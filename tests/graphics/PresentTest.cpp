// The scene's picture onto the window: byte for byte at the screen's own
// size, encoded for the screen when a lower render scale stretches it.
#include "engine/graphics/QualitySettings.h"
#include "tests/graphics/GraphicsFixture.h"

using namespace eng;
using namespace graphics_test;

namespace {

class Presenting : public GraphicsTest {
protected:
    void TearDown() override {
        QualitySettings::SetRenderScale(1);
        GraphicsTest::TearDown();
    }
};

// Bytes as authored, darks among them, where an encoding done twice or not at
// all shows most.
constexpr int kShades[] = {3, 10, 40, 90, 160, 250};

}  // namespace

TEST_F(Presenting, TheClearColourReachesTheWindowAsAuthoredAtEveryRenderScale) {
    Camera* camera = AddCamera();
    for (float scale : {1.0f, 0.5f}) {
        QualitySettings::SetRenderScale(scale);
        for (int shade : kShades) {
            SCOPED_TRACE(testing::Message() << "scale " << scale << ", shade " << shade);
            camera->backgroundColor = Color{shade / 255.0f, (255 - shade) / 255.0f, shade / 510.0f, 1};
            glm::ivec4 p = Render();
            if (scale == 1.0f) {
                // Stored bytes copied as they stand: nothing to round.
                EXPECT_EQ(p.r, shade);
                EXPECT_EQ(p.g, 255 - shade);
            } else {
                EXPECT_RGB_NEAR(p, shade, 255 - shade, int(std::lround(shade / 2.0f)));
            }
        }
    }
}
