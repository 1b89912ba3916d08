// The grass mesh laid over a terrain, and the frame-time read-out.
#include "engine/core/Random.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Terrain.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/settings/Settings.h"
#include "rendering/display/FPSDisplay.h"
#include "rendering/grass/Grass.h"
#include "tests/support/WorldFixture.h"

using namespace eng;
using namespace game;

namespace {

// The helpers just set fields. What the grass makes of them is looked at after Frames has run, so
// a test has to finish its set-up before the first frame.
class GrassTest : public testing_support::WorldTest {
protected:
    Grass* AddGrass(int blades) {
        Object* o = world().CreateObject("Grass");
        auto* grass = o->AddComponent<Grass>();
        grass->material = Material::Create("Unlit");
        grass->BladesCount = blades;
        grass->size = {0.5f, 0.8f};
        return grass;
    }
    Terrain* AddTerrain() {
        auto* terrain = world().CreateObject("Ground")->AddComponent<Terrain>();
        // The sides differ, 8 along x and 6 along z, so blades with the two swapped would not
        // match the replayed draws.
        terrain->size = {8, 2, 6};
        terrain->SetHeights({0, 0.5f, 0.25f, 1}, 2);  // a tilted plane
        return terrain;
    }
};

TEST_F(GrassTest, EachBladeIsFourVerticesOnOneGroundPoint) {
    Terrain* terrain = AddTerrain();
    // Seeded after the terrain and before the grass, so the blades take the first draws of the
    // sequence and the loop below can replay them.
    Random::Seed(5);
    Grass* grass = AddGrass(3);
    Frames(1);
    auto* filter = grass->object().GetComponent<MeshFilter>();
    auto* renderer = grass->object().GetComponent<MeshRenderer>();
    ASSERT_TRUE(filter && renderer);
    EXPECT_EQ(renderer->sharedMaterial(), grass->material);
    auto mesh = filter->sharedMesh();
    // Three blades of four vertices make 12, and two triangles each make 3 * 6 = 18 indices.
    ASSERT_EQ(mesh->vertices.size(), 12u);
    ASSERT_EQ(mesh->uv.size(), 12u);
    ASSERT_EQ(mesh->uv2.size(), 12u);
    ASSERT_EQ(mesh->indices.size(), 18u);

    Random::Seed(5);  // the same draws, in the order x, z, sway per blade
    for (uint32_t blade = 0; blade < 3; ++blade) {
        // The declarators of one declaration are evaluated from left to right, which keeps the
        // draws in order. As arguments of a single call their order would be open.
        float x = Random::Range(0.0f, 8.0f), z = Random::Range(0.0f, 6.0f), sway = Random::Range(-1.0f, 1.0f);
        Vec3 ground(x, terrain->SampleHeight({x, 0, z}), z);
        uint32_t v = blade * 4;
        // The four vertices share one position, so the uv alone tells the corners apart. The
        // blade's width and height aren't in the mesh but in the material's "Size".
        const Vec2 corners[4] = {{1, 1}, {1, 0}, {0, 1}, {0, 0}};
        for (uint32_t i = 0; i < 4; ++i) {
            EXPECT_EQ(mesh->vertices[v + i], ground) << blade;
            EXPECT_EQ(mesh->uv[v + i], corners[i]);
            EXPECT_EQ(mesh->uv2[v + i], Vec2(sway, 0));
            const Vec3& n = mesh->normals[v + i];
            // Triangles whose corners coincide have no area, and normalising their zero normal
            // would divide 0 by 0 and give NaN.
            EXPECT_TRUE(std::isfinite(n.x) && std::isfinite(n.y) && std::isfinite(n.z));
        }
        std::vector<uint32_t> triangles(mesh->indices.begin() + blade * 6, mesh->indices.begin() + blade * 6 + 6);
        // The two triangles share the edge v + 1, v + 2. For blade 1, v is 4 and the indices are
        // 4, 5, 6 and 6, 5, 7.
        EXPECT_EQ(triangles, (std::vector<uint32_t>{v, v + 1, v + 2, v + 2, v + 1, v + 3}));
    }
    EXPECT_GT(mesh->vertices[0].y, 0) << "blades stand on the terrain, not under it";
    // The bounds are the terrain's whole box, (0, 0, 0) to (8, 2, 6), not the tight box around
    // three random points.
    EXPECT_EQ(mesh->bounds().min, Vec3(0));
    EXPECT_EQ(mesh->bounds().max, terrain->size);
    EXPECT_EQ(grass->material->GetVector("Size"), Vec4(0.5f, 0.8f, 0, 0));
}

TEST_F(GrassTest, WithoutATerrainThereIsNoMeshButTheMaterialStillFollowsTheCamera) {
    Object* cameraObject = world().CreateObject("Camera");
    cameraObject->AddComponent<Camera>();
    cameraObject->SetEulerAngles({0, 90, 0});
    Grass* grass = AddGrass(10);
    Frames(1);
    EXPECT_FALSE(grass->object().GetComponent<MeshFilter>());
    EXPECT_FALSE(grass->object().GetComponent<MeshRenderer>());
    EXPECT_EQ(grass->material->GetVector("Size"), Vec4(0.5f, 0.8f, 0, 0));
    Vec4 right = grass->material->GetVector("Right");
    EXPECT_NEAR(right.z, -1, 1e-5f);  // turned a quarter to the right, its right points back
    EXPECT_EQ(right.w, 0);
    EXPECT_NEAR(grass->material->GetVector("Up").y, 1, 1e-5f);
}

// With a terrain but no blades the filter still exists and holds an empty mesh, whereas without a
// terrain there is no filter at all.
TEST_F(GrassTest, NoBladesMakeAnEmptyMesh) {
    AddTerrain();
    Grass* grass = AddGrass(0);
    Frames(1);
    auto* filter = grass->object().GetComponent<MeshFilter>();
    ASSERT_TRUE(filter);
    EXPECT_TRUE(filter->sharedMesh()->vertices.empty());
    EXPECT_TRUE(filter->sharedMesh()->indices.empty());
}

// The settings are opened in memory after the world is set up and closed before it is torn down.
// The first test counts on "ShowFPS" being unset when it begins.
class FrameTime : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Settings::OpenInMemory();
    }
    void TearDown() override {
        Settings::Close();
        WorldTest::TearDown();
    }
    FPSDisplay* AddDisplay() { return world().CreateObject("FrameTime")->AddComponent<FPSDisplay>(); }
};

// No frame runs here: the option is read while the component is being added, so each value needs a
// new display.
TEST_F(FrameTime, OnlyTheOptionAtOneShowsIt) {
    EXPECT_FALSE(AddDisplay()->show);
    Settings::SetInt("ShowFPS", 0);
    EXPECT_FALSE(AddDisplay()->show);
    Settings::SetInt("ShowFPS", 1);
    EXPECT_TRUE(AddDisplay()->show);
}

TEST_F(FrameTime, TheReadingSettlesOnTheUnscaledFrameTime) {
    Settings::SetInt("ShowFPS", 1);
    FPSDisplay* display = AddDisplay();
    Time::timeScale = 0.01f;  // a paused game runs its frames just as fast
    Frames(1, 0.02f);
    // One frame closes a tenth of the gap from 0: 0.02 * 0.1 = 0.002 seconds, which reads as 1 /
    // 0.002 = 500 fps.
    EXPECT_FLOAT_EQ(display->deltaTime, 0.002f);
    EXPECT_EQ(display->Text(), "2.0 ms (500 fps)") << "ten times the real rate after one frame";
    // At a tenth of the gap per frame, 200 more leave far less than the one decimal can show.
    Frames(200, 0.02f);
    EXPECT_EQ(display->Text(), "20.0 ms (50 fps)");
    // timeScale is static, not part of the display, so it is put back by hand.
    Time::timeScale = 1;

    display->show = false;
    float held = display->deltaTime;
    Frames(5, 0.1f);
    // Compared exactly: while hidden, the display doesn't take in the slower frames at all.
    EXPECT_EQ(display->deltaTime, held);
}

TEST_F(FrameTime, TheLabelScalesWithTheScreenHeight) {
    glm::ivec2 before = Screen::size();
    Screen::SetHeadlessSize(1920, 1080);
    FPSDisplay* display = AddDisplay();
    Rect box = display->LabelRect();
    LabelStyle style = display->Style();
    // The static screen size is put back before the checks, which need just the box and style
    // already taken.
    Screen::SetHeadlessSize(before.x, before.y);
    EXPECT_EQ(box.width, 1920);
    // 1080 / 50 is 21.6, cut to 21; the font's 27 is 1080 / 40.
    EXPECT_EQ(box.height, 21);
    EXPECT_EQ(style.fontSize, 27);
    EXPECT_EQ(style.color, (Color{1, 1, 1, 0.5f}));
    EXPECT_EQ(style.alignment, TextAnchor::UpperLeft);
}

}  // namespace
