// A software rasteriser is handed the frame in parts while it is issued, and
// the parts make the same picture as the frame handed over whole.
#include "engine/graphics/Draw2D.h"
#include "engine/graphics/Gpu.h"
#include "tests/graphics/GraphicsFixture.h"

#include <string>

using namespace eng;
using namespace graphics_test;

namespace {

class FlushPacing : public GraphicsTest {
protected:
    void TearDown() override {
        gpu::SetFlushWhenIdle(true);
        GraphicsTest::TearDown();
    }

    /// A wall of lit boxes and an interface over them: many draws.
    void BuildScene() {
        AddCamera({0, 0, -8});
        AddSun({40, 30, 0}, 0.9f);
        auto box = Material::Create("Standard");
        box->SetColor(Color{0.7f, 0.6f, 0.5f, 1});
        for (int x = -3; x <= 3; ++x)
            for (int y = -2; y <= 2; ++y)
                AddMesh(Cube(0.8f), box, {float(x), float(y), float((x + y) % 3)})
                    ->object()
                    .SetEulerAngles({float(x * 10), float(y * 15), 0});
    }

    static std::vector<uint8_t> Frame() {
        Draw2D::Quad({4, 4, 30, 12}, Color{1, 1, 1, 0.5f});
        Graphics::RenderFrame();
        return Graphics::ReadScreen();
    }
};

}  // namespace

TEST_F(FlushPacing, HandsTheFrameOverInPartsThatDrawTheSamePicture) {
    std::string device = Graphics::DeviceName();
    if (device.find("llvmpipe") == std::string::npos && device.find("softpipe") == std::string::npos)
        GTEST_SKIP() << "only a software rasteriser is paced: " << device;
    BuildScene();
    std::vector<uint8_t> paced = Frame();
    const int handOvers = Graphics::LastFrameStats().handOvers;
    // The device is idle when the frame starts, so at least the first draw goes at once.
    EXPECT_GE(handOvers, 1);
    EXPECT_LT(handOvers, Graphics::LastFrameStats().drawCalls) << "a flush after every draw burdens the device";

    gpu::SetFlushWhenIdle(false);
    std::vector<uint8_t> whole = Frame();
    EXPECT_EQ(Graphics::LastFrameStats().handOvers, 0);
    EXPECT_EQ(paced, whole);

    // A new context leaves the old one's sync behind without touching it.
    Graphics::Shutdown();
    ASSERT_TRUE(Graphics::Init());
    EXPECT_EQ(Frame(), whole);
    EXPECT_GE(Graphics::LastFrameStats().handOvers, 1);
}
