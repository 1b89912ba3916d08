// Each light count, baked or moving surface and fog mode is drawn by code of
// its own: every combination must give the colour the lighting rules give.
#include "engine/graphics/QualitySettings.h"
#include "tests/graphics/GraphicsFixture.h"

#include <array>
#include <cmath>
#include <string>

using namespace eng;
using namespace graphics_test;

namespace {

class LightAndFogKinds : public GraphicsTest {};

/// A lamp square in front of the quad at the origin, at `distance` along -z.
struct Lamp {
    Color color;
    float intensity;
    float distance;
    float range;
};

// Distinct colours, so a slot dropped or read twice shows in the sum.
constexpr std::array<Lamp, 4> kLamps{{
    {{1, 0, 0, 1}, 0.30f, 1.0f, 4.0f},
    {{0, 1, 0, 1}, 0.25f, 2.0f, 5.0f},
    {{0, 0, 1, 1}, 0.35f, 1.5f, 3.0f},
    {{1, 1, 1, 1}, 0.10f, 0.5f, 6.0f},
}};

/// Linear light a lamp adds square on to the surface: intensity times the falloff squared.
float Added(const Lamp& lamp) {
    float falloff = 1 - (lamp.distance * lamp.distance) / (lamp.range * lamp.range);
    return lamp.intensity * falloff * falloff;
}

constexpr float kBaked = 0.2f;  // the wall's baked light, linear

}  // namespace

TEST_F(LightAndFogKinds, EveryLightCountOnBakedAndMovingSurfaces) {
    QualitySettings::SetQualityLevel(2);
    AddCamera();
    for (bool baked : {false, true}) {
        SCOPED_TRACE(baked ? "baked" : "moving");
        auto quad = Quad(4);
        if (baked) quad->colors.assign(4, Color{kBaked, kBaked, kBaked, 1});
        // A moving thing off the baked floors gets the ambient light: linear 0.2 here too.
        RenderSettings::ambientLight = {0.4845f, 0.4845f, 0.4845f, 1};
        MeshRenderer* wall = AddMesh(quad, Material::Create("Standard"));
        for (int count = 0; count <= int(kLamps.size()); ++count) {
            SCOPED_TRACE(count);
            std::vector<Object*> lamps;
            glm::vec3 expected(kBaked);
            for (int i = 0; i < count; ++i) {
                const Lamp& l = kLamps[size_t(i)];
                Object* o = world().CreateObject("Lamp");
                o->SetPosition({0, 0, -l.distance});
                auto* light = o->AddComponent<Light>();
                light->color = l.color;
                light->intensity = l.intensity;
                light->range = l.range;
                expected += glm::vec3(l.color.r, l.color.g, l.color.b) * Added(l);
                lamps.push_back(o);
            }
            EXPECT_RGB_NEAR(Render(), SrgbByte(expected.r), SrgbByte(expected.g), SrgbByte(expected.b));
            for (Object* o : lamps) o->SetActive(false);
        }
        wall->object().SetActive(false);
    }
}

// Surfaces and particles alike.
TEST_F(LightAndFogKinds, EachFogModeFadesByItsOwnRule) {
    AddCamera({0, 0, -10});
    auto quad = Quad(4);
    quad->colors.assign(4, Color::Black());  // a particle's own colour
    MeshRenderer* surface = AddMesh(quad, Unlit(Color::Black()));
    RenderSettings::fogColor = Color::White();
    RenderSettings::fogStartDistance = 2;
    RenderSettings::fogEndDistance = 22;
    RenderSettings::fogDensity = 0.08f;
    constexpr float kDistance = 10;
    struct Case {
        bool on;
        FogMode mode;
        float shows;  // the share of the black surface left (1 - fog)
    };
    const Case cases[] = {
        {false, FogMode::Exponential, 1.0f},
        {true, FogMode::Linear, (22 - kDistance) / (22 - 2)},
        {true, FogMode::Exponential, std::exp(-0.08f * kDistance)},
        {true, FogMode::ExponentialSquared, std::exp(-(0.08f * kDistance) * (0.08f * kDistance))},
    };
    for (const char* shader : {"Unlit", "Particles/Alpha"}) {
        surface->SetSharedMaterial(Unlit(Color::Black(), shader));  // particles read their tint, white
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(shader) + " mode " + std::to_string(int(c.mode)) + (c.on ? "" : " off"));
            RenderSettings::fog = c.on;
            RenderSettings::fogMode = c.mode;
            int fogged = SrgbByte(1 - c.shows);
            EXPECT_RGB_NEAR(Render(), fogged, fogged, fogged);
        }
    }
}
