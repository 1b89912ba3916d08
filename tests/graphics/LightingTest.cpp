// Colours on screen: lighting in linear space, sRGB output, fog, and what a
// point light adds to baked level light.
#include "engine/graphics/QualitySettings.h"
#include "tests/graphics/GraphicsFixture.h"

using namespace eng;
using namespace graphics_test;

namespace {

class Lighting : public GraphicsTest {};

// Linear 0.5 is stored as sRGB 188; sRGB 0.5 as authored stays 128.
constexpr int kHalfLinear = 188;
constexpr int kHalfSrgb = 128;

}  // namespace

TEST_F(Lighting, ASunLitCubeShowsLinearLightEncodedForTheScreen) {
    AddCamera();
    AddMesh(Cube(2), Material::Create("Standard"));
    Shader::SetGlobalMaximumLOD(400);  // no highlight
    // The sun shines straight at the cube's front (along +z) at half strength.
    AddSun({0, 0, 0}, 0.5f);
    EXPECT_RGB_NEAR(Render(), kHalfLinear, kHalfLinear, kHalfLinear);

    // At 60 degrees the face gets half as much: linear 0.25.
    Find("Sun")->SetEulerAngles({0, 60, 0});
    EXPECT_RGB_NEAR(Render(), 137, 137, 137);

    // Ambient adds to it, and the material's colour filters it.
    RenderSettings::ambientLight = {0.5f, 0.5f, 0.5f, 1};  // sRGB, linear 0.214
    auto red = Material::Create("Standard");
    red->SetColor({1, 0, 0, 1});
    FindObjectOfType<MeshRenderer>()->SetSharedMaterial(red);
    glm::ivec4 p = Render();
    EXPECT_NEAR(p.r, SrgbByte(0.25f + 0.2140f), 1);
    EXPECT_EQ(p.g, 0);
    Shader::SetGlobalMaximumLOD(600);
}

TEST_F(Lighting, UnlitColoursKeepTheirAuthoredValues) {
    AddCamera();
    AddMesh(Quad(2), Unlit({0.5f, 0.25f, 1, 1}));
    EXPECT_RGB_NEAR(Render(), kHalfSrgb, 64, 255);
    // The clear colour is authored too.
    Camera* camera = FindObjectOfType<Camera>();
    camera->backgroundColor = {0.5f, 0.5f, 0.5f, 1};
    EXPECT_RGB_NEAR(Render(2, 2), kHalfSrgb, kHalfSrgb, kHalfSrgb);
}

TEST_F(Lighting, LinearFogBlendsByDistance) {
    AddCamera({0, 0, -10});
    AddMesh(Quad(4), Unlit(Color::Black()));
    RenderSettings::fog = true;
    RenderSettings::fogColor = Color::White();
    RenderSettings::fogStartDistance = 0;
    RenderSettings::fogEndDistance = 20;
    // Halfway into the fog: linear 0.5.
    EXPECT_RGB_NEAR(Render(), kHalfLinear, kHalfLinear, kHalfLinear);
    RenderSettings::fogEndDistance = 10;
    EXPECT_RGB_NEAR(Render(), 255, 255, 255);
    RenderSettings::fogStartDistance = 10.5f;
    RenderSettings::fogEndDistance = 40;
    EXPECT_RGB_NEAR(Render(), 0, 0, 0);
    RenderSettings::fog = false;
    RenderSettings::fogEndDistance = 10;
    EXPECT_RGB_NEAR(Render(), 0, 0, 0);
}

TEST_F(Lighting, APointLightBrightensBakedSurfacesOnlyWhileOnAndInRange) {
    AddCamera();
    // Level geometry: its vertex colours are the baked light (linear 0.25).
    auto wall = Quad(4);
    wall->colors.assign(4, Color{0.25f, 0.25f, 0.25f, 1});
    AddMesh(wall, Material::Create("Standard"));
    AddSun({0, 0, 0}, 1);  // baked surfaces already hold the sun
    EXPECT_RGB_NEAR(Render(), 137, 137, 137);

    Object* flash = world().CreateObject("Flash");
    flash->SetPosition({0, 0, -1});
    auto* light = flash->AddComponent<Light>();
    light->range = 4;
    light->intensity = 1;
    // At 1 m of a 4 m range the falloff is (1 - 1/16)^2, facing square on.
    float added = (1 - 1.0f / 16) * (1 - 1.0f / 16);
    int expected = SrgbByte(0.25f + added);
    EXPECT_RGB_NEAR(Render(), expected, expected, expected);

    light->SetEnabled(false);
    EXPECT_RGB_NEAR(Render(), 137, 137, 137);
    light->SetEnabled(true);
    flash->SetPosition({0, 0, -6});  // out of range
    EXPECT_RGB_NEAR(Render(), 137, 137, 137);
}

TEST_F(Lighting, LightQualityCapsThePointLightsPerObject) {
    AddCamera();
    AddMesh(Quad(4), Material::Create("Standard"));
    for (int i = 0; i < 3; ++i) {
        Object* o = world().CreateObject("Lamp");
        o->SetPosition({0, 0, -2});
        auto* light = o->AddComponent<Light>();
        light->range = 100;
        light->intensity = 0.1f;
    }
    QualitySettings::SetQualityLevel(0);
    int one = Render().r;
    QualitySettings::SetQualityLevel(2);
    int three = Render().r;
    EXPECT_GT(three, one + 20);
}
