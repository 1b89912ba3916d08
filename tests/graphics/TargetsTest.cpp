// Drawing into textures: render targets read back, post-processing steps on
// the camera, command lists after the camera's rendering, screenshots.
#include "engine/graphics/Draw2D.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/scene/Reflection.h"
#include "tests/graphics/GraphicsFixture.h"

#include <stb_image.h>

#include <filesystem>

using namespace eng;
using namespace graphics_test;

namespace {

// Two passes, so a blit can pick one: 0 inverts, 1 keeps only red.
constexpr const char* kEffectShader = R"(
properties:
  _MainTex: {texture: white}
passes:
  - {source: Test/Effect.glsl, defines: [INVERT]}
  - {source: Test/Effect.glsl}
)";
// Both passes compile this one source, and the INVERT define picks the fragment branch. The corner
// runs from 0 to 1 and doubles as the texture coordinate, so times 2 minus 1 stretches it to clip
// space, -1 to 1. Both branches write alpha 1, which is why the read-backs below expect 255 there.
constexpr const char* kEffectSource = R"(
#include "Korvath.glsl"
uniform sampler2D _MainTex;
#ifdef VERTEX
out vec2 vUV;
void main() {
    vUV = kvFullscreenCorner();
    gl_Position = vec4(vUV * 2.0 - 1.0, 0.0, 1.0);
}
#endif
#ifdef FRAGMENT
in vec2 vUV;
void main() {
    vec4 c = texture(_MainTex, vUV);
#ifdef INVERT
    kv_FragColor = vec4(1.0 - c.rgb, 1.0);
#else
    kv_FragColor = vec4(c.r, 0.0, 0.0, 1.0);
#endif
}
#endif
)";

/// A post-processing step through a material's numbered pass.
class ScreenEffect : public Component {
public:
    std::shared_ptr<Material> material;
    int pass = 0;
    int runs = 0;
    void OnRenderImage(RenderTexture* source, RenderTexture* destination) override {
        ++runs;
        // The step itself has to carry the image on from source to destination; the material's
        // pass decides how it changes on the way.
        Graphics::Blit(source, destination, material.get(), pass);
    }
};

/// Counts its pre-render steps.
class PreRenderCounter : public Component {
public:
    int runs = 0;
    void OnPreRender() override { ++runs; }
};

class Targets : public GraphicsTest {
protected:
    // Both resources have to be written before Shader::Find looks the shader up by name. The pass
    // count is checked here because the tests pick passes 0 and 1 by number. Each call returns a
    // new Material.
    std::shared_ptr<Material> EffectMaterial() {
        WriteResource("Shaders/Test/Effect.yaml", kEffectShader);
        WriteResource("Shaders/Test/Effect.glsl", kEffectSource);
        auto shader = Shader::Find("Test/Effect");
        EXPECT_TRUE(shader && shader->passes().size() == 2);
        return std::make_shared<Material>(shader);
    }
};

}  // namespace

COMPONENT(ScreenEffect, Component) {}
COMPONENT(PreRenderCounter, Component) {}

TEST_F(Targets, ACameraDrawsIntoARenderTextureThatReadsBack) {
    Camera* camera = AddCamera();
    camera->backgroundColor = {0, 0, 1, 1};
    // The target is 16 by 8, so (8, 4) falls on the quad in the middle and (0, 0) on the blue
    // background beside it.
    auto target = RenderTexture::Create(16, 8, 16);
    camera->targetTexture = target;
    AddMesh(Quad(2), Unlit({1, 0.5f, 0, 1}));
    Render();
    // With a target set, the camera's pixel size is the target's and not the window's.
    EXPECT_EQ(camera->pixelWidth(), 16);
    EXPECT_RGB_NEAR(glm::ivec4(target->ReadPixel(8, 4)), 255, 128, 0);
    EXPECT_RGB_NEAR(glm::ivec4(target->ReadPixel(0, 0)), 0, 0, 255);
    // The window saw nothing of it.
    EXPECT_RGB_NEAR(Pixel(kWidth / 2, kHeight / 2), 0, 0, 0);
}

TEST_F(Targets, SingleChannelAndHalfFloatTargetsAreOffered) {
    EXPECT_TRUE(RenderTexture::SupportsFormat(TextureFormat::R8));
    EXPECT_TRUE(RenderTexture::SupportsFormat(TextureFormat::RGBA8));
    EXPECT_FALSE(RenderTexture::SupportsFormat(TextureFormat::Depth16));
    for (TextureFormat format : {TextureFormat::R8, TextureFormat::R16F, TextureFormat::RGBA16F}) {
        if (!RenderTexture::SupportsFormat(format)) continue;
        Camera* camera = AddCamera();
        camera->backgroundColor = {0.5f, 0.25f, 0, 1};  // written linear: 0.214
        auto target = RenderTexture::Create(4, 4, 0, format);
        camera->targetTexture = target;
        Render();
        // Linear 0.214 times 255 is 54.6, hence 55 give or take one. Only red is compared, as R8
        // and R16F have no other channel.
        EXPECT_NEAR(target->ReadPixel(1, 1).r, 55, 1) << int(format);
        // Each format brings its own camera, so the old one is destroyed and a frame run before
        // the next is added.
        Destroy(&camera->object());
        Frames(1);
    }
}

TEST_F(Targets, PostProcessingRunsInComponentOrderThroughNumberedPasses) {
    Camera* camera = AddCamera();
    AddMesh(Quad(2), Unlit({0.25f, 0.5f, 1, 1}));
    auto* invert = camera->object().AddComponent<ScreenEffect>();
    invert->material = EffectMaterial();
    auto* counter = camera->object().AddComponent<PreRenderCounter>();
    // Inverting in linear space: 1 - 0.051 for red.
    EXPECT_RGB_NEAR(Render(), SrgbByte(1 - 0.0508f), SrgbByte(1 - 0.2140f), 0);
    EXPECT_EQ(invert->runs, 1);
    EXPECT_EQ(counter->runs, 1);

    auto* redOnly = camera->object().AddComponent<ScreenEffect>();
    redOnly->material = invert->material;
    redOnly->pass = 1;
    // The order shows in the result. Inverting first turns linear red 0.051 into 0.949, and pass 1
    // then keeps that red alone. The other way round, the inversion would come last and turn the
    // emptied green and blue to full.
    EXPECT_RGB_NEAR(Render(), SrgbByte(1 - 0.0508f), 0, 0);

    // Disabled steps do not run.
    invert->SetEnabled(false);
    counter->SetEnabled(false);
    // Only the red pass is left, so the quad's own red comes through: 0.25 times 255 is 64.
    EXPECT_RGB_NEAR(Render(), 64, 0, 0);
    // Two of the three renders had the step enabled, and the same holds for the counter.
    EXPECT_EQ(invert->runs, 2);
    EXPECT_EQ(counter->runs, 2);
}

TEST_F(Targets, CommandListsCopyTheFinishedImageEvenWithTheirOwnerDisabled) {
    Camera* camera = AddCamera();
    AddMesh(Quad(2), Unlit({0, 1, 0, 1}));
    auto copy = RenderTexture::Create(kWidth, kHeight, 16);
    auto redOnly = RenderTexture::Create(kWidth, kHeight, 0);
    auto list = std::make_shared<CommandList>("screen copies");
    list->Blit(BlitSource::CurrentTarget(), copy);
    // Pass 0 is the inverting one, so despite its name this target receives the inverted image:
    // green (0, 255, 0) becomes (255, 0, 255).
    list->Blit(BlitSource::CurrentTarget(), redOnly, EffectMaterial(), 0);
    camera->AddCommandList(CameraEvent::AfterEverything, list);
    // A post-processing step runs before the lists, so they copy its result.
    auto* effect = camera->object().AddComponent<ScreenEffect>();
    effect->material = EffectMaterial();
    effect->pass = 1;
    Render();
    // The effect keeps only red and the quad is pure green, so the copy is black.
    EXPECT_EQ(copy->ReadPixel(kWidth / 2, kHeight / 2), glm::u8vec4(0, 0, 0, 255));
    effect->SetEnabled(false);
    Render();
    EXPECT_EQ(copy->ReadPixel(kWidth / 2, kHeight / 2), glm::u8vec4(0, 255, 0, 255));
    EXPECT_EQ(redOnly->ReadPixel(kWidth / 2, kHeight / 2), glm::u8vec4(255, 0, 255, 255));
    // Pixel (1, 1) lies outside the quad and shows the background.
    EXPECT_EQ(copy->ReadPixel(1, 1), glm::u8vec4(0, 0, 0, 255));

    EXPECT_EQ(camera->GetCommandLists(CameraEvent::AfterEverything).size(), 1u);
    // Lists are removed by the name given to their constructor.
    camera->RemoveCommandList("screen copies");
    EXPECT_EQ(camera->commandListCount(), 0);
    Find("Mesh")->SetActive(false);
    Render();
    // With the mesh hidden, a list that still ran would have copied black over the green.
    EXPECT_EQ(copy->ReadPixel(kWidth / 2, kHeight / 2), glm::u8vec4(0, 255, 0, 255));  // not copied again
}

TEST_F(Targets, TheDepthTextureIsOfferedWhenAsked) {
    Camera* camera = AddCamera();
    AddMesh(Quad(2), Unlit(Color::White()));
    Render();
    // Without the flag a rendered frame leaves no depth texture. Once the flag is set, the next
    // render provides it and publishes the same texture as a shader global.
    EXPECT_EQ(camera->depthTexture(), nullptr);
    camera->depthTextureMode |= DepthTextureMode::kDepth;
    Render();
    ASSERT_NE(camera->depthTexture(), nullptr);
    EXPECT_EQ(Shader::GetGlobalTexture("_CameraDepthTexture"), camera->depthTexture());
}

TEST_F(Targets, ScreenshotsArePngFilesOfTwiceTheScreen) {
    AddCamera();
    AddMesh(Quad(2), Unlit({1, 0, 0, 1}));
    Draw2D::Quad({0, 0, 8, 8}, Color{0, 1, 0, 1});
    // The process id keeps test runs at the same time from sharing a file.
    auto path = std::filesystem::temp_directory_path() / ("korvath-shot-" + std::to_string(::getpid()) + ".png");
    // The capture is requested before the frame it shows; the file is there to read once Render
    // returns.
    Graphics::CaptureScreenshot(path.string(), 2);
    Render();
    int w = 0, h = 0, n = 0;
    unsigned char* pixels = stbi_load(path.c_str(), &w, &h, &n, 4);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(w, kWidth * 2);
    EXPECT_EQ(h, kHeight * 2);
    // PNG rows run from the top down while the tests count from the bottom, so yFromBottom 0 reads
    // row h - 1. The factor 4 matches the four channels asked of stbi_load.
    auto at = [&](int x, int yFromBottom) {
        unsigned char* p = pixels + (size_t(h - 1 - yFromBottom) * w + x) * 4;
        return glm::ivec4(p[0], p[1], p[2], p[3]);
    };
    EXPECT_RGB_NEAR(at(w / 2, h / 2), 255, 0, 0);
    // Doubled, the 8-pixel quad spans pixels 0 to 15, so 15 is its last one and 17 is already
    // background.
    EXPECT_RGB_NEAR(at(15, 15), 0, 255, 0);  // the 8-pixel quad covers 16 pixels
    EXPECT_RGB_NEAR(at(17, 17), 0, 0, 0);
    stbi_image_free(pixels);
    std::filesystem::remove(path);
}
