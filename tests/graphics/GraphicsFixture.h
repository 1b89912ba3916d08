/*
 * Gives each test a fresh world, window and renderer, and a few calls that put a visible scene in
 * it. SetUp starts these in order and TearDown ends them, while a test adds a camera, meshes and
 * lights to the world in between. Render then draws one frame and hands back a pixel, which
 * EXPECT_RGB_NEAR compares with bytes that SrgbByte can work out from linear light. Render
 * settings are shared by the whole process, so SetUp resets them.
 */
#pragma once
// A world with a small offscreen window and the renderer running, plus
// helpers to build meshes, cameras and lights in code and read pixels back.
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Object.h"
#include "tests/support/WorldFixture.h"

#include <cstdlib>
#include <memory>

namespace graphics_test {

// Tests name pixels and screen rectangles by number, such as a full-screen quad of 64 by 48, so a
// change of size here breaks them.
inline constexpr int kWidth = 64;
inline constexpr int kHeight = 48;

/// A square of side 2 in the x-y plane facing -z (towards a camera looking along +z).
inline std::shared_ptr<eng::Mesh> Quad(float size = 2) {
    auto m = std::make_shared<eng::Mesh>();
    float h = size / 2;
    // Lower left, upper left, upper right, lower right: clockwise seen from -z, which makes the
    // normals point to -z.
    m->vertices = {{-h, -h, 0}, {-h, h, 0}, {h, h, 0}, {h, -h, 0}};
    m->uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    m->indices = {0, 1, 2, 0, 2, 3};
    m->RecalculateNormals();
    m->RecalculateBounds();
    return m;
}

inline std::shared_ptr<eng::Mesh> Cube(float size = 1) {
    auto m = std::make_shared<eng::Mesh>();
    float h = size / 2;
    // Each face is a quad made clockwise when seen from outside.
    const eng::Vec3 normals[6] = {{0, 0, -1}, {0, 0, 1}, {-1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, -1, 0}};
    for (const eng::Vec3& n : normals) {
        // The top and bottom faces need another up: y would be parallel to their normal and the
        // cross product zero.
        eng::Vec3 up = std::abs(n.y) > 0.5f ? eng::Vec3(0, 0, 1) : eng::Vec3(0, 1, 0);
        // For the front face, n = (0, 0, -1) and up = (0, 1, 0) give right = (1, 0, 0).
        eng::Vec3 right = glm::cross(n, up);  // the viewer looks along -n, and right = up x forward
        eng::Vec3 c = n * h;
        // Read before the insert: each face brings four corners of its own, so base runs 0, 4, 8
        // up to 20.
        uint32_t base = uint32_t(m->vertices.size());
        m->vertices.insert(m->vertices.end(), {c - right * h - up * h, c - right * h + up * h, c + right * h + up * h,
                                               c + right * h - up * h});
        m->uv.insert(m->uv.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        m->indices.insert(m->indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    m->RecalculateNormals();
    m->RecalculateBounds();
    return m;
}

class GraphicsTest : public testing_support::WorldTest {
protected:
    void SetUp() override {
        // Must precede Platform::Init; the 0 keeps a driver already set in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        WorldTest::SetUp();
        ASSERT_TRUE(eng::Platform::Init());
        ASSERT_TRUE(eng::Platform::CreateWindow(kWidth, kHeight, false, "graphics test"));
        ASSERT_TRUE(eng::Graphics::Init());
        eng::RenderSettings::ResetToDefaults();
        // Black ambient leaves lit surfaces only the light a test adds.
        eng::RenderSettings::ambientLight = eng::Color::Black();
    }
    // Undoes SetUp in reverse order. A subclass with its own TearDown must call this one too.
    void TearDown() override {
        WorldTest::TearDown();
        eng::Graphics::Shutdown();
        eng::Platform::Shutdown();
    }

    /// A camera at `position` looking along +z, clearing to black.
    eng::Camera* AddCamera(eng::Vec3 position = {0, 0, -5}) {
        eng::Object* o = world().CreateObject("Camera");
        o->SetPosition(position);
        auto* camera = o->AddComponent<eng::Camera>();
        camera->clearFlags = eng::CameraClear::SolidColor;
        camera->backgroundColor = eng::Color::Black();
        return camera;
    }

    eng::MeshRenderer* AddMesh(const std::shared_ptr<eng::Mesh>& mesh, std::shared_ptr<eng::Material> material,
                               eng::Vec3 position = {0, 0, 0}, const std::string& name = "Mesh") {
        eng::Object* o = world().CreateObject(name);
        o->SetPosition(position);
        auto* r = o->AddComponent<eng::MeshRenderer>();
        r->SetMesh(mesh);
        // The material is shared, not copied: a later SetColor on it shows on all meshes given it.
        r->materials = {std::move(material)};
        return r;
    }

    static std::shared_ptr<eng::Material> Unlit(eng::Color color, const char* shader = "Unlit") {
        auto m = eng::Material::Create(shader);
        m->SetColor(color);
        return m;
    }

    eng::Light* AddSun(eng::Vec3 eulerDegrees, float intensity, eng::Color color = eng::Color::White()) {
        eng::Object* o = world().CreateObject("Sun");
        // No position is set, as only the rotation matters: zero angles shine along +z, square
        // onto Quad's face.
        o->SetEulerAngles(eulerDegrees);
        auto* light = o->AddComponent<eng::Light>();
        light->type = eng::LightType::Directional;
        light->intensity = intensity;
        light->color = color;
        return light;
    }

    // Queue Draw2D shapes before each call, since the frame empties their list.
    glm::ivec4 Render(int x = kWidth / 2, int y = kHeight / 2) {
        eng::Graphics::RenderFrame();
        return glm::ivec4(eng::Graphics::ReadScreenPixel(x, y));
    }
    // Draws nothing, so several points of one rendered frame can be checked.
    static glm::ivec4 Pixel(int x, int y) { return glm::ivec4(eng::Graphics::ReadScreenPixel(x, y)); }
};

/// The byte an sRGB screen stores for a linear value.
inline int SrgbByte(float linear) {
    // Linear 0.5 gives about 0.735, byte 188; sums of light above 1 clamp to 255.
    float c = linear <= 0.0031308f ? linear * 12.92f : 1.055f * std::pow(linear, 1 / 2.4f) - 0.055f;
    return int(std::lround(std::clamp(c, 0.0f, 1.0f) * 255));
}

/// A pixel within one step of a colour (alpha ignored).
inline testing::AssertionResult RgbNear(glm::ivec4 p, int r, int g, int b) {
    // One step absorbs rounding: 0.5 * 255 = 127.5 may be stored as 127 or 128.
    if (std::abs(p.r - r) <= 1 && std::abs(p.g - g) <= 1 && std::abs(p.b - b) <= 1) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "pixel (" << p.r << ", " << p.g << ", " << p.b << "), expected (" << r << ", "
                                       << g << ", " << b << ")";
}

// A macro, so that a failure is reported at the test's own line. The pixel argument is evaluated
// once, so passing Render() draws a single frame.
#define EXPECT_RGB_NEAR(pixel, R, G, B) EXPECT_TRUE(::graphics_test::RgbNear((pixel), (R), (G), (B)))

}  // namespace graphics_test
