// The reflection feed: the copies it attaches to the camera, their rebuild
// on a new screen size, the switch by shader level, and a wet floor that
// mirrors what stands on it.
#include "engine/platform/Screen.h"
#include "engine/scene/Object.h"
#include "rendering/reflections/RE_SSR.h"
#include "rendering/reflections/SSRActivator.h"
#include "tests/rendering/RenderingFixture.h"

#include <optional>

using namespace eng;
using namespace game;
using graphics_test::Cube;
using graphics_test::kHeight;
using graphics_test::kWidth;

namespace {

/// A flat square facing up, `size` metres across.
std::shared_ptr<Mesh> Floor(float size) {
    auto m = std::make_shared<Mesh>();
    float h = size / 2;
    m->vertices = {{-h, 0, -h}, {-h, 0, h}, {h, 0, h}, {h, 0, -h}};
    m->normals.assign(4, Vec3(0, 1, 0));
    m->uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    // Both triangles wind so that the cross product of their edges points up, as the normals do.
    // Floor(12) gives h = 6, and placed at z = 3 it covers x from -6 to 6 and z from -3 to 9.
    m->indices = {0, 1, 2, 0, 2, 3};
    m->RecalculateBounds();
    return m;
}

// Channels run from 0 to 255. The red limit is about a third of full, so a dimmed mirror image
// still counts, while the limits on green and blue keep out greys and white.
bool IsRed(glm::ivec4 p) { return p.r > 90 && p.g < 50 && p.b < 50; }

// SetUp builds the camera with its feed, the activator and the floor. The red cube is left to the
// one test that looks at pixels.
class Reflection : public rendering_test::RenderingTest {
protected:
    void SetUp() override {
        RenderingTest::SetUp();
        camera = AddCamera({0, 1.2f, -3});
        camera->object().SetEulerAngles({12, 0, 0});
        camera->object().name = "PlayerCamera";
        feed = camera->object().AddComponent<RE_SSR>();
        // SetLevel sends its message to the camera's object, so the activator sits there beside
        // the feed and is handed the feed it is to work on.
        auto* activator = camera->object().AddComponent<SSRActivator>();
        activator->ssrScript = feed;
        floorMaterial = std::make_shared<Material>(Shader::Find("Rendering/WetFloor"));
        // A black floor adds no red of its own, so red found on it has to come from the
        // reflection.
        floorMaterial->SetColor({0, 0, 0, 1});
        floorMaterial->SetFloat("_Reflection", 1);
        floorMaterial->SetFloat("_Glossiness", 0);
        feed->AffectedMaterials = {floorMaterial};
        AddMesh(Floor(12), floorMaterial, {0, 0, 3});
    }

    /// Whether the feed holds a list of its name, and how many lists the camera holds.
    int FeedLists() const {
        int named = 0;
        for (auto& list : camera->GetCommandLists(CameraEvent::AfterEverything))
            if (list->name == RE_SSR::kBufferName) ++named;
        // Counting by name tells a second attach, which would give 2, from a list that something
        // else put on the same camera event.
        return named;
    }

    /// Mean column of the red pixels in rows [from, to), if any.
    static std::optional<float> RedColumn(int fromRow, int toRow) {
        // Each red pixel weighs the same: reds at columns 10, 11 and 12 give 11. With none found
        // the result is empty, which also avoids a division by zero.
        float sum = 0;
        int count = 0;
        for (int y = fromRow; y < toRow; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (IsRed(Pixel(x, y))) {
                    sum += float(x);
                    ++count;
                }
        if (count == 0) return std::nullopt;
        return sum / float(count);
    }

    /// The lowest row that shows the cube itself, with reflections off.
    int CubeBottomRow() {
        // Level 400 turns the feed off, so the first red row met from row 0 upward belongs to the
        // cube and not to its image. The level stays at 400 afterwards, and a caller that wants
        // reflections must set 600 again.
        SetLevel(400);
        Frames(2);
        for (int y = 0; y < kHeight; ++y)
            if (RedColumn(y, y + 1)) return y;
        return kHeight;
    }

    // Changes both halves together: the global shader limit and the feed, through the message. 400
    // sends false and 600 sends true. The limit outlives the test's objects, so the fixture's
    // TearDown puts it back to 600.
    void SetLevel(int lod) {
        Shader::SetGlobalMaximumLOD(lod);
        camera->object().SendMessage("TurnSSR", Value(lod >= 600), true);
    }

    Camera* camera = nullptr;
    RE_SSR* feed = nullptr;
    std::shared_ptr<Material> floorMaterial;
};

TEST_F(Reflection, TheFeedAttachesOnceAndHandsItsCopiesToTheMaterials) {
    Frames(2);
    ASSERT_TRUE(feed->ScreenCopy && feed->DepthCopy);
    // Holding the first copies keeps their addresses taken, so the equal pointers after two more
    // frames prove that nothing was rebuilt.
    auto screenCopy = feed->ScreenCopy;
    auto depthCopy = feed->DepthCopy;
    Frames(2);
    EXPECT_EQ(FeedLists(), 1);
    // The total over the whole camera is 1 as well, so the feed added no list under another name
    // or event.
    EXPECT_EQ(camera->commandListCount(), 1);
    EXPECT_EQ(feed->ScreenCopy, screenCopy);
    EXPECT_EQ(feed->DepthCopy, depthCopy);
    EXPECT_EQ(feed->ReferenceCamera.Get(), camera);
    EXPECT_TRUE(camera->depthTextureMode & DepthTextureMode::kDepth);
    EXPECT_EQ(screenCopy->width(), Screen::width());
    EXPECT_EQ(screenCopy->depthBits(), 16);
    EXPECT_EQ(depthCopy->depthBits(), 0);
    EXPECT_TRUE(depthCopy->format() == TextureFormat::R16F || depthCopy->format() == TextureFormat::R8);
    EXPECT_EQ(floorMaterial->GetTexture("_ScreenCopy"), screenCopy);
    EXPECT_EQ(floorMaterial->GetTexture("_CameraDepthTexture"), depthCopy);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_StepSpeed"), 0.02f);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_StepAccel"), 0.007f);
}

TEST_F(Reflection, ANewScreenSizeReplacesTheCopiesAndReleasesTheOldOnes) {
    Screen::SetResolution(96, 72, false);
    Frames(2);
    // Weak pointers, because a shared one held by the test would itself keep the old copies alive
    // and they could not expire.
    std::weak_ptr<RenderTexture> oldScreen = feed->ScreenCopy, oldDepth = feed->DepthCopy;
    std::weak_ptr<CommandList> oldList = feed->SSRCommandBuffer;
    Screen::SetResolution(48, 36, false);
    Frames(2);
    // Puts the shared screen size back for later tests. No frame runs after it, so the feed has
    // not rebuilt again and its copies still measure 48 by 36 below.
    Screen::SetResolution(kWidth, kHeight, false);
    EXPECT_TRUE(oldScreen.expired());
    EXPECT_TRUE(oldDepth.expired());
    EXPECT_TRUE(oldList.expired());
    EXPECT_EQ(feed->ScreenCopy->width(), 48);
    EXPECT_EQ(feed->DepthCopy->height(), 36);
    EXPECT_EQ(FeedLists(), 1);
    EXPECT_EQ(feed->ReferenceScreenWidth, 48);
}

TEST_F(Reflection, TheShaderLevelSwitchesTheFeedButLeavesItsList) {
    Frames(1);
    SetLevel(400);
    EXPECT_FALSE(feed->enabled());
    // A marker value: a feed that still ran would write 0.02 over it in the next frame. It
    // survives while the feed is off and gives way once level 600 turns the feed on.
    Shader::SetGlobalFloat("_StepSpeed", 1);
    Frames(1);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_StepSpeed"), 1);
    EXPECT_EQ(FeedLists(), 1);
    SetLevel(600);
    EXPECT_TRUE(feed->enabled());
    Frames(1);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_StepSpeed"), 0.02f);
}

TEST_F(Reflection, TheWetFloorMirrorsWhatStandsOnItAndFollowsIt) {
    // A cube of side 1 with its centre at 0.5 rests exactly on the floor at height 0, so its image
    // begins right below it.
    Object* cube = AddMesh(Cube(1), Unlit({1, 0, 0, 1}), {0, 0.5f, 3}, "Cube")->GetObject();
    int bottom = CubeBottomRow();
    ASSERT_GT(bottom, 4);
    // The control: with the feed off no red lies under the cube, so red found there later comes
    // from the reflection.
    EXPECT_FALSE(RedColumn(0, bottom)) << "the plain floor reflects nothing";

    SetLevel(600);
    Frames(3);
    auto before = RedColumn(0, bottom);
    ASSERT_TRUE(before) << "no reflection under the cube";
    // Cube and camera both stand at x = 0, so the image must centre on the middle column, give or
    // take 3.
    EXPECT_NEAR(*before, kWidth / 2.0f, 3);

    // The cube moves along x only. Its height and its depth before the camera stay the same, so
    // the row limit measured earlier still holds.
    cube->SetPosition({1.5f, 0.5f, 3});
    Frames(3);
    auto after = RedColumn(0, bottom);
    ASSERT_TRUE(after);
    EXPECT_GT(*after, *before + 5) << "the reflection stayed behind";
}

}  // namespace

namespace {

// Without a window nothing draws, and the camera still asks for its depth
// once the feed has started: a run that draws nothing holds the same camera.
class ReflectionUndrawn : public testing_support::WorldTest {};

TEST_F(ReflectionUndrawn, TheCameraAsksForItsDepthWhenTheFeedStarts) {
    // This fixture does not derive from RenderingTest, so it has to point the loader at the
    // shipped resources itself.
    Resources::SetRoot(std::filesystem::current_path() / "resources");
    Object* o = world().CreateObject("PlayerCamera");
    auto* camera = o->AddComponent<Camera>();
    o->AddComponent<RE_SSR>();
    Frames(1);
    EXPECT_TRUE(camera->depthTextureMode & DepthTextureMode::kDepth);
}

}  // namespace
