// Materials and shaders as resources: sharing and copies, named values,
// globals, levels of detail, and what happens with missing or broken files.
#include "engine/graphics/Texture.h"
#include "tests/graphics/GraphicsFixture.h"

#include <stb_image_write.h>

#include <array>

using namespace eng;
using namespace graphics_test;

namespace {

class Materials : public GraphicsTest {};

/// Colour from a global float unless the material sets its own "_Level".
constexpr const char* kGlobalShader = R"(
properties:
  _Color: {color: [1, 1, 1, 1]}
lods:
  - lod: 600
    passes: [{source: Test/Level.glsl, defines: [HIGH]}]
  - lod: 400
    passes: [{source: Test/Level.glsl}]
)";
constexpr const char* kGlobalSource = R"(
#include "Korvath.glsl"
uniform float _Level;
uniform sampler2D _Picture;
#ifdef VERTEX
void main() { gl_Position = kv_MatrixVP * vec4(kvWorldVertex().position, 1.0); }
#endif
#ifdef FRAGMENT
void main() {
#ifdef HIGH
    kv_FragColor = vec4(_Level, texture(_Picture, vec2(0.5)).g, 0.0, 1.0);
#else
    kv_FragColor = vec4(0.0, 0.0, _Level, 1.0);
#endif
}
#endif
)";

/// A PNG file of one colour.
std::string SolidPng(int size, glm::u8vec4 colour) {
    std::vector<glm::u8vec4> pixels(size_t(size * size), colour);
    std::string png;
    auto append = [](void* out, void* data, int bytes) {
        static_cast<std::string*>(out)->append(static_cast<const char*>(data), size_t(bytes));
    };
    stbi_write_png_to_func(append, &png, size, size, 4, pixels.data(), size * 4);
    return png;
}

}  // namespace

TEST_F(Materials, ASharedMaterialChangesForAllWhileACopyIsSeparate) {
    AddCamera();
    auto shared = Unlit({1, 0, 0, 1});
    auto* left = AddMesh(Quad(1), shared, {-1, 0, 0}, "Left");
    auto* right = AddMesh(Quad(1), shared, {1, 0, 0}, "Right");
    Camera* camera = FindObjectOfType<Camera>();
    auto at = [&](Renderer* r) {
        Vec3 p = camera->WorldToScreenPoint(r->object().position());
        return Pixel(int(p.x), int(p.y));
    };
    Render();
    EXPECT_RGB_NEAR(at(left), 255, 0, 0);
    shared->SetColor({0, 1, 0, 1});
    Render();
    EXPECT_RGB_NEAR(at(left), 0, 255, 0);
    EXPECT_RGB_NEAR(at(right), 0, 255, 0);
    // An own copy, made on first use, changes only its renderer.
    right->material()->SetColor({0, 0, 1, 1});
    EXPECT_NE(right->sharedMaterial(), shared);
    Render();
    EXPECT_RGB_NEAR(at(left), 0, 255, 0);
    EXPECT_RGB_NEAR(at(right), 0, 0, 255);
    EXPECT_EQ(shared->color(), (Color{0, 1, 0, 1}));
}

TEST_F(Materials, MaterialFilesNameShaderColourTexturesAndValues) {
    const uint8_t green[] = {0, 255, 0, 255};
    WriteResource("Shaders/Test/Level.yaml", kGlobalShader);
    WriteResource("Shaders/Test/Level.glsl", kGlobalSource);
    WriteResource("Materials/Level.yaml", R"(
shader: Test/Level
color: [0.5, 0.5, 0.5]
floats: {_Level: 0.5, _Unknown: 3}
renderQueue: 2100
)");
    auto material = Resources::Load<Material>("Materials/Level");
    ASSERT_TRUE(material);
    EXPECT_EQ(material->shader()->name, "Test/Level");
    EXPECT_EQ(material->color(), (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_FLOAT_EQ(material->GetFloat("_Level"), 0.5f);
    EXPECT_EQ(material->renderQueue(), 2100);
    EXPECT_FALSE(material->IsTransparent());
    material->SetTexture("_Picture", Texture::Create(1, 1, TextureFormat::RGBA8, green));
    AddCamera();
    AddMesh(Quad(4), material);
    // Floats are plain numbers: 0.5 written linear is 188.
    EXPECT_RGB_NEAR(Render(), 188, 255, 0);
}

TEST_F(Materials, GlobalFloatsReachShadersUnlessTheMaterialSetsTheName) {
    WriteResource("Shaders/Test/Level.yaml", kGlobalShader);
    WriteResource("Shaders/Test/Level.glsl", kGlobalSource);
    auto own = Material::Create("Test/Level");
    auto plain = Material::Create("Test/Level");
    own->SetFloat("_Level", 1);
    AddCamera();
    AddMesh(Quad(1), own, {-1, 0, 0}, "Own");
    AddMesh(Quad(1), plain, {1, 0, 0}, "Plain");
    Shader::SetGlobalFloat("_Level", 0.5f);
    Camera* camera = FindObjectOfType<Camera>();
    Vec3 a = camera->WorldToScreenPoint({-1, 0, 0}), b = camera->WorldToScreenPoint({1, 0, 0});
    Render();
    EXPECT_EQ(Pixel(int(a.x), int(a.y)).r, 255);
    EXPECT_NEAR(Pixel(int(b.x), int(b.y)).r, 188, 1);
    // A global texture is read by the shader until a material gives its own.
    const uint8_t g1[] = {0, 255, 0, 255};
    Shader::SetGlobalTexture("_Picture", Texture::Create(1, 1, TextureFormat::RGBA8, g1));
    Render();
    EXPECT_EQ(Pixel(int(b.x), int(b.y)).g, 255);
    const uint8_t g0[] = {0, 0, 0, 255};
    plain->SetTexture("_Picture", Texture::Create(1, 1, TextureFormat::RGBA8, g0));
    Render();
    EXPECT_EQ(Pixel(int(b.x), int(b.y)).g, 0);

    // The 400 level of detail draws the plainer pass.
    Shader::SetGlobalMaximumLOD(400);
    Render();
    EXPECT_EQ(Pixel(int(a.x), int(a.y)), glm::ivec4(0, 0, 255, 255));
    Shader::SetGlobalMaximumLOD(600);
    Shader::SetGlobalFloat("_Level", 0);
    Shader::SetGlobalTexture("_Picture", nullptr);
}

TEST_F(Materials, MissingPicturesAndShadersAreLoggedByNameAndPlayGoesOn) {
    expectErrors = true;
    WriteResource("Materials/Broken.yaml", R"(
shader: No/Such/Shader
textures: {_MainTex: Textures/Missing}
color: [0, 1, 0, 1]
)");
    WriteResource("Textures/NotAPicture.png", "this is text, not a picture");
    auto material = Resources::Load<Material>("Materials/Broken");
    ASSERT_TRUE(material);
    EXPECT_TRUE(ErrorMentions("No/Such/Shader"));
    EXPECT_TRUE(ErrorMentions("Textures/Missing"));
    EXPECT_EQ(material->shader()->name, "Standard");
    EXPECT_EQ(Resources::Load<Texture>("Textures/NotAPicture"), nullptr);
    EXPECT_TRUE(ErrorMentions("Textures/NotAPicture"));

    // A shader that does not compile is named in the log and draws magenta.
    WriteResource("Shaders/Test/Broken.yaml", "passes: [{source: Test/Broken.glsl}]\n");
    WriteResource("Shaders/Test/Broken.glsl", "#ifdef VERTEX\nvoid main() { gl_Position = nonsense; }\n#endif\n");
    auto broken = Material::Create("Test/Broken");
    AddCamera();
    AddMesh(Quad(4), broken);
    EXPECT_RGB_NEAR(Render(), 255, 0, 255);
    EXPECT_TRUE(ErrorMentions("Test/Broken"));
    EXPECT_FALSE(broken->shader()->isSupported());
    // The failure is reported once, not every frame.
    size_t reported = errors.size();
    Render();
    EXPECT_EQ(errors.size(), reported);

    // A scene naming a missing material is reported at its place and still loads.
    WriteResource("Scenes/Room.yaml", R"(
- name: Crate
  MeshRenderer: {materials: [Materials/Nowhere]}
)");
    world().LoadSceneNow("Room");  // reports the mistake
    EXPECT_TRUE(ErrorMentions("Materials/Nowhere"));
    EXPECT_TRUE(Find("Crate"));
    Render();
}

TEST_F(Materials, RunTimeMeshesKeepFixedBoundsAndGetFiniteNormals) {
    Mesh mesh;
    // A proper triangle and a degenerate one (all corners in one place), unwelded.
    mesh.vertices = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {5, 5, 5}, {5, 5, 5}, {5, 5, 5}};
    mesh.uv2.assign(6, Vec2(0.5f, 0));
    mesh.indices = {0, 1, 2, 3, 4, 5};
    mesh.RecalculateNormals();
    ASSERT_EQ(mesh.normals.size(), 6u);
    EXPECT_NEAR(mesh.normals[0].z, -1, 1e-6f);  // clockwise seen from -z faces -z
    for (auto& n : mesh.normals) EXPECT_TRUE(std::isfinite(n.x) && std::isfinite(n.y) && std::isfinite(n.z));
    EXPECT_EQ(mesh.vertices.size(), 6u);
    Bounds fixed{{-10, -1, -10}, {10, 1, 10}};
    mesh.SetBounds(fixed);
    mesh.vertices.emplace_back(100, 100, 100);
    mesh.MarkChanged();
    EXPECT_EQ(mesh.bounds().max, fixed.max);
    mesh.RecalculateBounds();
    EXPECT_EQ(mesh.bounds().max, Vec3(100));
}

TEST_F(Materials, PicturesLeaveTheCpuOnceUploadedAndComeBackWhenNeeded) {
    constexpr int kSide = 64;
    constexpr size_t kBytes = kSide * kSide * 4;
    WriteResource("Textures/Red.png", SolidPng(kSide, {255, 0, 0, 255}));
    auto red = Resources::Load<Texture>("Textures/Red");
    ASSERT_TRUE(red);
    EXPECT_EQ(red->width(), kSide);
    EXPECT_EQ(red->cpuBytes(), 0u) << "decoded only when first needed";
    auto material = Unlit(Color::White());
    material->SetMainTexture(red);
    AddCamera();
    AddMesh(Quad(4), material);
    EXPECT_RGB_NEAR(Render(), 255, 0, 0);
    EXPECT_EQ(red->cpuBytes(), 0u) << "the driver holds the picture now";

    // Read back, it is the same picture.
    EXPECT_EQ(red->GetPixel(10, 20), (Color{1, 0, 0, 1}));
    EXPECT_EQ(red->cpuBytes(), kBytes);

    // A new window and context upload it again from its file's bytes.
    red->ReleasePixels();
    Graphics::Shutdown();
    Platform::Shutdown();
    ASSERT_TRUE(Platform::Init());
    ASSERT_TRUE(Platform::CreateWindow(kWidth, kHeight, false, "graphics test"));
    ASSERT_TRUE(Graphics::Init());
    EXPECT_RGB_NEAR(Render(), 255, 0, 0);

    // Pixels changed in memory are no longer the file's: they stay on the CPU.
    std::vector<glm::u8vec4> blue(size_t(kSide * kSide), {0, 0, 255, 255});
    red->Update(0, 0, kSide, kSide, blue.data());
    EXPECT_RGB_NEAR(Render(), 0, 0, 255);
    EXPECT_EQ(red->cpuBytes(), kBytes);
    EXPECT_EQ(red->GetPixel(0, 0), (Color{0, 0, 1, 1}));

    // A picture whose header reads but whose data is cut off loads, is
    // reported once when it is first needed, and draws.
    expectErrors = true;
    WriteResource("Textures/Cut.png", SolidPng(kSide, {0, 255, 0, 255}).substr(0, 60));
    auto cut = Resources::Load<Texture>("Textures/Cut");
    ASSERT_TRUE(cut);
    material->SetMainTexture(cut);
    Render();
    Render();
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_TRUE(ErrorMentions("Textures/Cut"));
}

// A picture of one full colour is stored without sRGB decoding (it reads the
// same, and costs less to filter); any other keeps its decoding.
TEST_F(Materials, PicturesReadAsAuthoredWhicheverWayTheyAreStored) {
    AddCamera();
    struct Case {
        const char* what;
        std::array<uint8_t, 16> rgba;  // 2 x 2, rows from the top
        const char* shader;
        int expected;  // the screen's byte at the lower right quarter
    };
    const Case cases[] = {
        {"white", {255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255}, "Unlit", 255},
        {"white at half alpha",
         {255, 255, 255, 128, 255, 255, 255, 128, 255, 255, 255, 128, 255, 255, 255, 128},
         "Unlit/Transparent",
         SrgbByte(128 / 255.0f)},
        {"grey", {128, 128, 128, 255, 128, 128, 128, 255, 128, 128, 128, 255, 128, 128, 128, 255}, "Unlit", 128},
        // Only the first pixel is white: the rest must still be decoded.
        {"white then grey",
         {255, 255, 255, 255, 128, 128, 128, 255, 128, 128, 128, 255, 128, 128, 128, 255},
         "Unlit",
         128},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto texture = Texture::Create(2, 2, TextureFormat::RGBA8, c.rgba.data());
        texture->linearFilter = false;
        auto material = Unlit(Color::White(), c.shader);
        material->SetMainTexture(texture);
        MeshRenderer* quad = AddMesh(Quad(8), material);
        glm::ivec4 p = Render(kWidth * 3 / 4, kHeight / 4);
        EXPECT_RGB_NEAR(p, c.expected, c.expected, c.expected);
        quad->object().SetActive(false);
    }
}
