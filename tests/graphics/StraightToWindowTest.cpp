// The scene drawn straight into a window whose sRGB encoding the renderer
// switches off for the interface: the same bytes as the scene's picture
// copied over, and the picture kept wherever something needs it. Needs the
// window system's window (Xvfb grants the switchable sRGB framebuffer; the
// offscreen driver does not).
#include "engine/graphics/Draw2D.h"
#include "engine/graphics/QualitySettings.h"
#include "engine/scene/World.h"
#include "tests/graphics/GraphicsFixture.h"

#include <algorithm>
#include <functional>

using namespace eng;
using namespace graphics_test;

namespace {

class StraightToWindow : public GraphicsTest {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display for a real window";
        setenv("SDL_VIDEODRIVER", "x11", 1);
        GraphicsTest::SetUp();
        ASSERT_TRUE(Platform::FramebufferIsSrgb()) << "the window system gave no sRGB framebuffer";
    }
    void TearDown() override {
        if (!std::getenv("DISPLAY")) return;
        QualitySettings::SetRenderScale(1);
        GraphicsTest::TearDown();
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
    }

    /// A lit box, a point light, a half-transparent pane before it, and an
    /// interface of one-colour, translucent and graded quads over all.
    Camera* BuildScene() {
        Camera* camera = AddCamera({0, 0, -5});
        camera->backgroundColor = Color{0.1f, 0.2f, 0.35f, 1};
        AddSun({40, 30, 0}, 0.8f, Color{1, 0.9f, 0.8f, 1});
        Object* lamp = world().CreateObject("Lamp");
        lamp->SetPosition({1, 1, -2});
        auto* light = lamp->AddComponent<Light>();
        light->type = LightType::Point;
        light->range = 6;
        light->intensity = 2;
        light->color = Color{1, 0.5f, 0.2f, 1};
        auto box = Material::Create("Standard");
        box->SetColor(Color{0.7f, 0.6f, 0.5f, 1});
        AddMesh(Cube(2), box)->object().SetEulerAngles({20, 35, 0});
        AddMesh(Quad(1.5f), Unlit(Color{0.2f, 0.9f, 0.4f, 0.5f}, "Unlit/Transparent"), {0.5f, -0.3f, -1.5f});
        return camera;
    }

    static void AddInterface() {
        Draw2D::Quad({2, 2, 20, 10}, Color{20 / 255.0f, 60 / 255.0f, 200 / 255.0f, 1});
        Draw2D::Quad({10, 30, 40, 12}, Color{1, 1, 1, 0.4f});
        const Color black = Color::Black(), white = Color{1, 1, 1, 0.8f};
        Draw2D::Triangles({{{40, 0}, {0, 0}, black},
                           {{40, 20}, {0, 1}, black},
                           {{64, 20}, {1, 1}, white},
                           {{40, 0}, {0, 0}, black},
                           {{64, 20}, {1, 1}, white},
                           {{64, 0}, {1, 0}, white}});
    }

    /// The whole window after a frame, and the draws it took.
    std::pair<std::vector<uint8_t>, int> Frame() {
        AddInterface();
        Graphics::RenderFrame();
        return {Graphics::ReadScreen(), Graphics::LastFrameStats().drawCalls};
    }
};

}  // namespace

TEST_F(StraightToWindow, GivesTheColoursOfThePictureCopiedOver) {
    Camera* camera = BuildScene();
    auto [straight, straightDraws] = Frame();
    camera->depthTextureMode = DepthTextureMode::kDepth;  // now the picture is needed
    auto [copied, copiedDraws] = Frame();
    EXPECT_EQ(copiedDraws, straightDraws + 1) << "the second frame should add the copy onto the window";
    ASSERT_EQ(straight.size(), copied.size());
    // The driver may rasterise the window bottom-up and a picture top-down,
    // so a pixel on an edge or a depth tie may round the other way; an
    // encoding done twice or not at all would change nearly every pixel.
    int differing = 0;
    for (size_t i = 0; i < straight.size(); i += 4)
        differing += !std::equal(&straight[i], &straight[i] + 4, &copied[i]);
    EXPECT_LE(differing, kWidth * kHeight / 100);
    // Not a blank window: the box, the sky and the interface's own bytes.
    glm::ivec4 plain = Pixel(10, 6);
    EXPECT_EQ(plain.r, 20);
    EXPECT_EQ(plain.g, 60);
    EXPECT_EQ(plain.b, 200);
    EXPECT_NE(Pixel(kWidth / 2, kHeight / 2), Pixel(1, kHeight / 2));
}

TEST_F(StraightToWindow, ThePictureStaysWhereSomethingNeedsIt) {
    struct Case {
        const char* name;
        std::function<void(Camera&)> change;
        bool straight;
    };
    const Case cases[] = {
        {"as it is", [](Camera&) {}, true},
        {"a lower render scale", [](Camera&) { QualitySettings::SetRenderScale(0.5f); }, false},
        {"a depth texture", [](Camera& c) { c.depthTextureMode = DepthTextureMode::kDepth; }, false},
        {"a first camera that clears depth only", [](Camera& c) { c.clearFlags = CameraClear::Depth; }, false},
        {"a first camera over half the screen",
         [](Camera& c) {
             c.rect = {0, 0, 0.5f, 1};
         },
         false},
        {"a command list",
         [](Camera& c) { c.AddCommandList(CameraEvent::AfterEverything, std::make_shared<CommandList>()); }, false},
    };
    Camera* camera = AddCamera();
    AddMesh(Quad(2), Unlit({1, 0, 0, 1}));
    Graphics::RenderFrame();
    const int straightDraws = Graphics::LastFrameStats().drawCalls;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        camera->clearFlags = CameraClear::SolidColor;
        camera->rect = {0, 0, 1, 1};
        camera->depthTextureMode = DepthTextureMode::kNone;
        camera->RemoveCommandLists(CameraEvent::AfterEverything);
        QualitySettings::SetRenderScale(1);
        c.change(*camera);
        Graphics::RenderFrame();
        EXPECT_EQ(Graphics::LastFrameStats().drawCalls, straightDraws + (c.straight ? 0 : 1));
    }
}

TEST_F(StraightToWindow, FramesShownOnTheirOwnThreadLeaveTheContextToTheGame) {
    Camera* camera = AddCamera();
    // Whole world frames, each ending with the swap handed to its thread.
    for (float shade : {0.2f, 0.6f, 1.0f}) {
        camera->backgroundColor = Color{shade, 0, 0, 1};
        World::Get().Frame(1 / 60.0f);
    }
    // The last frame is read back through the context it took along.
    EXPECT_RGB_NEAR(Pixel(5, 5), 255, 0, 0);
}
