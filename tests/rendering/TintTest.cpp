// The screen tint drawn over a flat picture in each blend mode.
#include "rendering/probes/ScreenColor.h"
#include "tests/rendering/RenderingFixture.h"

#include <cmath>

using namespace eng;
using namespace game;
using graphics_test::Quad;

namespace {

constexpr Color kPicture{0.2f, 0.6f, 0.8f, 1};  // as it looks (sRGB)

// One row of the blend table. The picture is the same for all rows, so the expected colour depends
// on mode, tint and intensity alone.
struct TintCase {
    const char* name;
    OverlayBlendMode mode;
    Color tint;
    float intensity;
    Vec3 expected;  // sRGB
};

class Tint : public rendering_test::RenderingTest {
protected:
    ScreenColor* Scene() {
        Camera* camera = AddCamera();
        AddMesh(Quad(20), Unlit(kPicture));
        auto* effect = camera->object().AddComponent<ScreenColor>();
        // The shader is assigned by hand, which lets the last test take it away again before the
        // first render.
        effect->overlayShader = Shader::Find("Rendering/ScreenTint");
        return effect;
    }
    static testing::AssertionResult Near(glm::ivec4 pixel, Vec3 expected) {
        // Scales the expected colour to whole 8-bit steps, so 0.92 becomes 235. The pixel's alpha
        // is dropped before comparing.
        glm::ivec3 want(glm::round(glm::clamp(expected, 0.0f, 1.0f) * 255.0f));
        // Two steps: the picture passes through 8-bit targets on the way.
        if (glm::all(glm::lessThanEqual(glm::abs(glm::ivec3(pixel) - want), glm::ivec3(2))))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "pixel (" << pixel.r << ", " << pixel.g << ", " << pixel.b
                                           << "), expected (" << want.r << ", " << want.g << ", " << want.b << ")";
    }
};

TEST_F(Tint, EachModeBlendsTheTintOverThePicture) {
    // Worked per channel on the picture (0.2, 0.6, 0.8). Additive red is 0.2 + 0.9, cut to 1.
    // Screen red is 1 - 0.8 * 0.1 = 0.92. Overlay doubles the product for a dark channel, 2 * 0.2
    // * 0.9 = 0.36, and works on the inverses for a bright one, 1 - 2 * 0.4 * 0.7 = 0.44. Half
    // intensity lands midway, 0.28 for red. Only the alpha row uses the tint's alpha of 0.5: (0.2
    // + 0.9) / 2 = 0.55.
    const TintCase cases[] = {
        {"additive", OverlayBlendMode::Additive, {0.9f, 0.3f, 0.5f, 0.5f}, 1, {1, 0.9f, 1}},
        {"screen", OverlayBlendMode::ScreenBlend, {0.9f, 0.3f, 0.5f, 0.5f}, 1, {0.92f, 0.72f, 0.9f}},
        {"multiply", OverlayBlendMode::Multiply, {0.9f, 0.3f, 0.5f, 0.5f}, 1, {0.18f, 0.18f, 0.4f}},
        {"overlay", OverlayBlendMode::Overlay, {0.9f, 0.3f, 0.5f, 0.5f}, 1, {0.36f, 0.44f, 0.8f}},
        {"half an overlay", OverlayBlendMode::Overlay, {0.9f, 0.3f, 0.5f, 0.5f}, 0.5f, {0.28f, 0.52f, 0.8f}},
        // The probes' tint has brightness 0.5: a grey one changes nothing.
        {"grey overlay", OverlayBlendMode::Overlay, {0.5f, 0.5f, 0.5f, 1}, 1, {0.2f, 0.6f, 0.8f}},
        // The tint's own alpha weighs it.
        {"alpha", OverlayBlendMode::AlphaBlend, {0.9f, 0.3f, 0.5f, 0.5f}, 1, {0.55f, 0.45f, 0.65f}},
    };
    // One effect serves all the rows, so each pass must set all three fields or it would inherit
    // the row before.
    ScreenColor* effect = Scene();
    for (const TintCase& c : cases) {
        effect->blendMode = c.mode;
        effect->mainColor = c.tint;
        effect->intensity = c.intensity;
        EXPECT_TRUE(Near(Render(), c.expected)) << c.name;
    }
}

TEST_F(Tint, WithoutItsShaderTheEffectSwitchesOffAndLeavesThePicture) {
    ScreenColor* effect = Scene();
    effect->overlayShader = nullptr;
    // A full red tint, so that a tint drawn in spite of the missing shader could not pass for the
    // plain picture.
    effect->mainColor = {1, 0, 0, 1};
    EXPECT_TRUE(Near(Render(), {kPicture.r, kPicture.g, kPicture.b}));
    // Checked after the render, since the effect is expected to have switched itself off by then.
    EXPECT_FALSE(effect->enabled());
}

}  // namespace
