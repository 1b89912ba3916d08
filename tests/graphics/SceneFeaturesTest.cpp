// Level features: static batches, levels of detail, baked light that moving
// things take from the floor, the terrain, sky and blob shadows.
#include "engine/graphics/BakedLight.h"
#include "engine/graphics/BlobShadow.h"
#include "engine/graphics/LODGroup.h"
#include "engine/graphics/Skybox.h"
#include "engine/graphics/StaticBatcher.h"
#include "engine/graphics/Terrain.h"
#include "tests/graphics/GraphicsFixture.h"

using namespace eng;
using namespace graphics_test;

namespace {
// Small scenes built in code check level features by rendering a frame and comparing pixels, draw
// counts or sampled values with numbers worked out by hand. The two features with a build step,
// static batching and baked light, need their geometry placed and marked static first, since Build
// is called once on what stands there. Render draws a frame and returns a pixel of it; Pixel reads
// further points of that same frame, so a change to the scene shows only after another Render.
class SceneFeatures : public GraphicsTest {};
}  // namespace

TEST_F(SceneFeatures, StaticGeometrySharingAMaterialIsMergedAndStillHides) {
    WriteResource("Scenes/Empty.yaml", "[]\n");
    AddCamera({2, 0, -6});
    auto wall = Unlit({1, 1, 0, 1});
    std::vector<MeshRenderer*> tiles;
    for (int i = 0; i < 4; ++i) {
        // Centres at x = 0.5, 1.5, 2.5 and 3.5 put the one-metre tiles edge to edge, centred on
        // the camera's x of 2.
        auto* r = AddMesh(Quad(1), wall, {0.5f + i, 0, 0}, "Tile");
        r->isStatic = true;
        tiles.push_back(r);
    }
    Render();
    int separate = Graphics::LastFrameStats().drawCalls;
    StaticBatcher::Build();
    EXPECT_EQ(StaticBatcher::BatchCount(), 1);
    Render();
    // Four tiles drawn one by one become a single batch, so the frame loses 4 - 1 = 3 draws.
    EXPECT_EQ(Graphics::LastFrameStats().drawCalls, separate - 3);
    Camera* camera = FindObjectOfType<Camera>();
    // Projects the tile's present position, so after tile 3 moves up a metre this looks at its new
    // place.
    auto at = [&](int i) {
        Vec3 s = camera->WorldToScreenPoint(tiles[size_t(i)]->object().position());
        return Pixel(int(s.x), int(s.y));
    };
    EXPECT_RGB_NEAR(at(1), 255, 255, 0);
    // A member switched off leaves a gap; one that moves leaves the batch and draws alone.
    tiles[1]->SetEnabled(false);
    tiles[3]->object().SetPosition({3.5f, 1, 0});
    Render();
    EXPECT_RGB_NEAR(at(1), 0, 0, 0);
    EXPECT_RGB_NEAR(at(0), 255, 255, 0);
    EXPECT_RGB_NEAR(at(3), 255, 255, 0);
    EXPECT_FALSE(tiles[3]->batched);
}

TEST_F(SceneFeatures, LevelsOfDetailSwitchWithDistance) {
    Camera* camera = AddCamera({0, 0, -3});
    auto* near = AddMesh(Cube(1), Unlit({1, 0, 0, 1}), {0, 0, 0}, "Detailed");
    auto* far = AddMesh(Cube(1), Unlit({0, 1, 0, 1}), {0, 0, 0}, "Plain");
    auto* group = world().CreateObject("Group")->AddComponent<LODGroup>();
    // Each entry pairs a threshold with the renderers shown down to it. Both cubes stand in the
    // same spot, so the pixel's colour tells which level was drawn.
    group->lods = {{0.3f, {near}}, {0.05f, {far}}};
    EXPECT_EQ(group->LevelFor(*camera), 0);
    EXPECT_RGB_NEAR(Render(), 255, 0, 0);
    camera->object().SetPosition({0, 0, -8});
    EXPECT_EQ(group->LevelFor(*camera), 1);
    EXPECT_RGB_NEAR(Render(), 0, 255, 0);
    camera->object().SetPosition({0, 0, -100});
    // Level 2 equals the number of entries: past the last threshold neither cube is drawn.
    EXPECT_EQ(group->LevelFor(*camera), 2);
    EXPECT_RGB_NEAR(Render(), 0, 0, 0);
}

TEST_F(SceneFeatures, MovingThingsTakeTheBakedLightOfTheFloorUnderThem) {
    // A floor baked dark on the left and bright on the right.
    auto floor = std::make_shared<Mesh>();
    // The edge at x = 0 has its vertices twice, one pair dark and one bright, so the colour jumps
    // there instead of blending across the floor.
    floor->vertices = {{-4, 0, -4}, {-4, 0, 4}, {0, 0, 4}, {0, 0, -4}, {0, 0, -4}, {0, 0, 4}, {4, 0, 4}, {4, 0, -4}};
    floor->indices = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};
    Color dark{0.05f, 0.05f, 0.05f, 1}, bright{0.8f, 0.6f, 0.4f, 1};
    floor->colors = {dark, dark, dark, dark, bright, bright, bright, bright};
    floor->RecalculateNormals();
    floor->RecalculateBounds();
    AddMesh(floor, Material::Create("Standard"))->isStatic = true;
    BakedLight::Build();
    EXPECT_GT(BakedLight::CellCount(), 0);
    auto left = BakedLight::SampleBelow({-2, 0.1f, 0});
    auto right = BakedLight::SampleBelow({2, 1.0f, 0});
    ASSERT_TRUE(left && right);
    EXPECT_NEAR(left->x, 0.05f, 1e-4f);
    EXPECT_NEAR(right->y, 0.6f, 1e-4f);
    EXPECT_FALSE(BakedLight::SampleBelow({2, -1, 0}));  // below the floor
    EXPECT_FALSE(BakedLight::SampleBelow({20, 1, 0}));  // off it

    // An unbaked box standing on the bright half is lit by it.
    Shader::SetGlobalMaximumLOD(400);
    AddCamera({2, 0.5f, -3});
    AddMesh(Cube(1), Material::Create("Standard"), {2, 0.5f, 0}, "Crate");
    glm::ivec4 p = Render();
    // The crate was added after Build and carries no baked colours; its red and blue are those of
    // the floor at x = 2. Linear 0.8 and 0.4 come out as sRGB bytes of about 231 and 170.
    EXPECT_NEAR(p.r, SrgbByte(0.8f), 1);
    EXPECT_NEAR(p.b, SrgbByte(0.4f), 1);
    // The limit is global state, not part of this scene, so 400 must not stay set.
    Shader::SetGlobalMaximumLOD(600);
}

TEST_F(SceneFeatures, TheActiveTerrainGivesItsSizeAndHeights) {
    EXPECT_EQ(Terrain::ActiveTerrain(), nullptr);
    Object* ground = world().CreateObject("Ground");
    ground->SetPosition({10, 2, 10});
    auto* terrain = ground->AddComponent<Terrain>();
    terrain->size = {8, 4, 8};
    // 3x3 grid: a ridge along x at z = 4 m of half the full height.
    terrain->SetHeights({0, 0, 0, 0.5f, 0.5f, 0.5f, 0, 0, 0}, 3);
    terrain->materials = {Material::Create("Standard")};
    EXPECT_EQ(Terrain::ActiveTerrain(), terrain);
    EXPECT_FLOAT_EQ(terrain->GetHeight(1, 1), 2);
    // Three samples over 8 m lie 4 m apart, so world (14, 14) is local (4, 4), the middle sample:
    // 0.5 * 4 = 2. The result leaves out the ground's own y of 2.
    EXPECT_NEAR(terrain->SampleHeight({14, 0, 14}), 2, 1e-5f);
    // Local z = 2 is halfway between the rows of height 0 and 2, which interpolates to 1.
    EXPECT_NEAR(terrain->SampleHeight({14, 0, 12}), 1, 1e-5f);
    EXPECT_NEAR(terrain->SampleHeight({100, 0, 100}), 0, 1e-5f);
    // Position plus full size, (10 + 8, 2 + 4, 10 + 8), although the ridge itself only reaches y =
    // 4.
    EXPECT_EQ(terrain->bounds().max, Vec3(18, 6, 18));
    // It draws: a camera above the ridge sees ground.
    Object* eye = world().CreateObject("Eye");
    eye->SetPosition({14, 20, 14});
    eye->SetEulerAngles({90, 0, 0});
    auto* camera = eye->AddComponent<Camera>();
    camera->clearFlags = CameraClear::SolidColor;
    camera->backgroundColor = Color::Black();
    RenderSettings::ambientLight = Color::White();
    EXPECT_GT(Render().r, 200);
    ground->SetActive(false);
    EXPECT_EQ(Terrain::ActiveTerrain(), nullptr);
}

TEST_F(SceneFeatures, TheSkyFillsTheBackgroundAndABlobDarkensTheFloor) {
    Camera* camera = AddCamera({0, 1, -5});
    camera->clearFlags = CameraClear::Skybox;
    auto sky = Material::Create("Skybox/Gradient");
    sky->SetColor("_SkyColor", {0, 0, 1, 1});
    sky->SetColor("_HorizonColor", {0, 0, 1, 1});
    camera->object().AddComponent<Skybox>()->material = sky;
    // Sky and horizon share one blue, so the expected colour does not depend on where in the
    // gradient the pixel falls.
    EXPECT_RGB_NEAR(Render(4, kHeight - 4), 0, 0, 255);

    // A white floor, and a character standing on it with a blob shadow.
    auto floor = std::make_shared<Mesh>(*Quad(10));
    // Lays the upright quad flat by turning its y into z; normals and bounds still describe the
    // old shape until recalculated.
    for (auto& v : floor->vertices) v = Vec3(v.x, 0, v.y);
    floor->RecalculateNormals();
    floor->RecalculateBounds();
    AddMesh(floor, Unlit(Color::White()), {0, 0, 0}, "Floor");
    Object* member = world().CreateObject("Member");
    auto* blob = member->AddComponent<BlobShadow>();
    blob->opacity = 0.5f;
    camera->object().SetPosition({0, 5, 0});
    camera->object().SetEulerAngles({90, 0, 0});
    Vec3 s = camera->WorldToScreenPoint({0, 0, 0});
    glm::ivec4 centre = Render(int(s.x), int(s.y));
    // Half opacity over white leaves linear 0.5, an sRGB byte of about 188. The member has no
    // mesh, so nothing hides the floor from the camera above.
    EXPECT_NEAR(centre.r, SrgbByte(0.5f), 2);
    Vec3 aside = camera->WorldToScreenPoint({2, 0, 0});
    EXPECT_RGB_NEAR(Pixel(int(aside.x), int(aside.y)), 255, 255, 255);
}
