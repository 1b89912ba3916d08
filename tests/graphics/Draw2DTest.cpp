// Screen-space drawing over the scene: order, clipping, pictures, glyph coverage.
#include "engine/graphics/Draw2D.h"
#include "engine/graphics/Texture.h"
#include "tests/graphics/GraphicsFixture.h"

using namespace eng;
using namespace graphics_test;

namespace {
class ScreenDrawing : public GraphicsTest {};
}  // namespace

TEST_F(ScreenDrawing, QuadsDrawInLayerOrderOverTheSceneAndClip) {
    AddCamera();
    AddMesh(Quad(20), Unlit({0, 0, 1, 1}));
    Draw2D::SetLayer(5);
    Draw2D::Quad({0, 0, 32, 48}, {0, 1, 0, 1});
    Draw2D::SetLayer(1);
    Draw2D::Quad({0, 0, 64, 48}, {1, 0, 0, 1});  // under the green one
    Draw2D::PushClip({40, 0, 10, 10});
    Draw2D::Quad({32, 0, 32, 48}, {1, 1, 1, 0.5f});  // half white, only inside the clip
    Draw2D::PopClip();
    Render();
    EXPECT_RGB_NEAR(Pixel(10, 10), 0, 255, 0);
    EXPECT_RGB_NEAR(Pixel(50, 30), 255, 0, 0);
    EXPECT_RGB_NEAR(Pixel(45, 5), 255, 128, 128);  // blended as the UI is designed: in sRGB
    // The list empties with the frame.
    Render();
    EXPECT_RGB_NEAR(Pixel(10, 10), 0, 0, 255);
}

TEST_F(ScreenDrawing, PicturesAndGlyphCoverageTintedByVertexColour) {
    // A 2x1 picture: left red, right white.
    const uint8_t rgba[] = {255, 0, 0, 255, 255, 255, 255, 255};
    auto picture = Texture::Create(2, 1, TextureFormat::RGBA8, rgba);
    picture->linearFilter = false;
    Draw2D::Quad({0, 0, 32, 24}, {1, 1, 1, 1}, picture);
    Draw2D::Quad({32, 0, 32, 24}, {0, 1, 0, 1}, picture, {0.5f, 0, 0.5f, 1});  // only the white half
    // A glyph atlas: coverage 0 and 255.
    const uint8_t coverage[] = {0, 255};
    auto glyphs = Texture::Create(2, 1, TextureFormat::R8, coverage);
    glyphs->linearFilter = false;
    Draw2D::Quad({0, 24, 64, 24}, {1, 1, 0, 1}, glyphs);
    Render();
    EXPECT_RGB_NEAR(Pixel(8, 12), 255, 0, 0);
    EXPECT_RGB_NEAR(Pixel(24, 12), 255, 255, 255);
    EXPECT_RGB_NEAR(Pixel(40, 12), 0, 255, 0);
    EXPECT_RGB_NEAR(Pixel(8, 36), 0, 0, 0);
    EXPECT_RGB_NEAR(Pixel(56, 36), 255, 255, 0);
}

TEST_F(ScreenDrawing, NestedClipsShowOnlyWhereBothAllow) {
    Draw2D::PushClip({0, 0, 32, 48});
    Draw2D::PushClip({16, 0, 48, 24});
    Draw2D::Quad({0, 0, 64, 48}, Color::White());
    Draw2D::PopClip();
    Draw2D::PopClip();
    auto batches = Draw2D::SortedBatches();
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0].clip, (Rect{16, 0, 16, 24}));
    Render();
    EXPECT_RGB_NEAR(Pixel(20, 10), 255, 255, 255);
    EXPECT_RGB_NEAR(Pixel(10, 10), 0, 0, 0);
    EXPECT_RGB_NEAR(Pixel(20, 30), 0, 0, 0);
}

TEST_F(ScreenDrawing, FadedOutTrianglesCostNoDrawAndLeaveThePicture) {
    AddCamera();
    AddMesh(Quad(20), Unlit({0, 0, 1, 1}));
    Render();
    const Graphics::FrameStats scene = Graphics::LastFrameStats();
    Draw2D::Quad({0, 0, 64, 48}, {1, 0, 0, 0});  // a fade at rest over the whole screen
    Render();
    EXPECT_EQ(Graphics::LastFrameStats().drawCalls, scene.drawCalls);
    EXPECT_RGB_NEAR(Pixel(10, 10), 0, 0, 255);
    // A triangle with one visible corner still draws; the fully clear one beside it goes.
    const Color clear{1, 0, 0, 0}, red{1, 0, 0, 1};
    Draw2D::Triangles({{{0, 0}, {0, 0}, clear},
                       {{64, 0}, {1, 0}, clear},
                       {{64, 48}, {1, 1}, red},
                       {{0, 0}, {0, 0}, clear},
                       {{64, 48}, {1, 1}, clear},
                       {{0, 48}, {0, 1}, clear}});
    Render();
    EXPECT_EQ(Graphics::LastFrameStats().drawCalls, scene.drawCalls + 1);
    EXPECT_EQ(Graphics::LastFrameStats().triangles, scene.triangles + 1);
    EXPECT_GT(Pixel(60, 40).r, 100);
}

TEST_F(ScreenDrawing, OneColourQuadsKeepTheirBytesAndGradientsBlendInLinearLight) {
    Draw2D::Quad({0, 0, 32, 48}, {20 / 255.0f, 60 / 255.0f, 200 / 255.0f, 1});
    const Color black = Color::Black(), white = Color::White();
    Draw2D::Triangles({{{32, 0}, {0, 0}, black},
                       {{32, 48}, {0, 1}, black},
                       {{64, 48}, {1, 1}, white},
                       {{32, 0}, {0, 0}, black},
                       {{64, 48}, {1, 1}, white},
                       {{64, 0}, {1, 0}, white}});
    Render();
    glm::ivec4 plain = Pixel(10, 10);
    EXPECT_EQ(plain.r, 20);
    EXPECT_EQ(plain.g, 60);
    EXPECT_EQ(plain.b, 200);
    // Halfway across, linear light is half white: far brighter than byte 128.
    const float across = (48.5f - 32) / 32;
    const int expected = SrgbByte(across);
    EXPECT_RGB_NEAR(Pixel(48, 24), expected, expected, expected);
}
