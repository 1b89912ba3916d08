// The game's own models as scenes place them: their meshes draw with their
// materials, skinned ones bound to the model's bones.
#include "engine/graphics/QualitySettings.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/graphics/Texture.h"
#include "engine/resources/Resources.h"
#include "tests/graphics/GraphicsFixture.h"

#include <fstream>
#include <iterator>

using namespace eng;
using namespace graphics_test;

namespace {
class Models : public GraphicsTest {
protected:
    /// A file the game ships, copied into the test's resources as `to`.
    void CopyShipped(const std::string& from, const std::string& to) {
        std::ifstream file("resources/" + from, std::ios::binary);
        ASSERT_TRUE(file) << from;
        WriteResource(to, std::string(std::istreambuf_iterator<char>(file), {}));
    }
    void CopyShipped(const std::string& path) { CopyShipped(path, path); }
};
}  // namespace

TEST_F(Models, APlacedCrewModelDrawsOnItsOwnSkeleton) {
    ASSERT_NO_FATAL_FAILURE(CopyShipped("Models/Characters/Crew0_Skin0.glb", "Models/Crew.glb"));
    WriteResource("Scenes/Test.yaml", R"(
- name: Member
  model: Models/Crew
- name: Sun
  rotation: [30, 30, 0]
  Light: {type: Directional, intensity: 0.8}
)");
    ASSERT_TRUE(world().LoadSceneNow("Test"));
    Object* member = Find("Member");
    ASSERT_TRUE(member);
    auto renderers = member->GetComponentsInChildren<SkinnedMeshRenderer>();
    ASSERT_FALSE(renderers.empty());
    SkinnedMeshRenderer* body = renderers.front();
    ASSERT_FALSE(body->bones().empty());
    for (auto& bone : body->bones()) EXPECT_TRUE(bone.Get()->IsChildOf(member));
    Bounds b = body->bounds();
    EXPECT_GT(b.Size().y, 1.4f);  // a person, standing
    EXPECT_LT(b.Size().y, 2.4f);

    RenderSettings::ambientLight = {0.4f, 0.4f, 0.4f, 1};
    Camera* camera = AddCamera({0, 1, -3.5f});
    camera->backgroundColor = {0, 0, 1, 1};
    Vec3 chest = camera->WorldToScreenPoint({0, 1.2f, 0});
    glm::ivec4 p = Render(int(chest.x), int(chest.y));
    EXPECT_FALSE(p.r == 0 && p.g == 0 && p.b == 255) << "the body hides the background";
    EXPECT_RGB_NEAR(Pixel(1, 1), 0, 0, 255);
}

TEST_F(Models, ModelMaterialsAreSharedInASceneAndGoWithIt) {
    std::ifstream file("resources/Models/Characters/Crew0_Skin0.glb", std::ios::binary);
    ASSERT_TRUE(file);
    WriteResource("Models/Crew.glb", std::string(std::istreambuf_iterator<char>(file), {}));
    WriteResource("Scenes/Two.yaml", "- {name: A, model: Models/Crew}\n- {name: B, model: Models/Crew}\n");
    WriteResource("Scenes/One.yaml", "- {name: C, model: Models/Crew}\n");
    auto materialOf = [&](const char* name) {
        return Find(name)->GetComponentsInChildren<SkinnedMeshRenderer>().front()->sharedMaterial();
    };
    ASSERT_TRUE(world().LoadSceneNow("Two"));
    std::weak_ptr<Material> first = materialOf("A");
    ASSERT_TRUE(first.lock());
    EXPECT_EQ(materialOf("B"), first.lock()) << "one material for every renderer of it";
    std::weak_ptr<Texture> picture = first.lock()->mainTexture();
    ASSERT_TRUE(picture.lock());

    // The next scene's models find a cache without the old scene's materials,
    // and their pictures have left the driver with them.
    ASSERT_TRUE(world().LoadSceneNow("One"));
    EXPECT_TRUE(first.expired());
    EXPECT_TRUE(picture.expired());
    EXPECT_TRUE(materialOf("C"));
    EXPECT_TRUE(materialOf("C")->mainTexture());
}

TEST_F(Models, ModelsNamingOnePictureFileShareItsTextureWhileAScenePlacesThem) {
    // Both models name "../../Textures/Kit/PaintedSteel.png".
    for (const char* path :
         {"Models/Props/Monitor.glb", "Models/Props/WallButton.glb", "Textures/Kit/PaintedSteel.png"})
        ASSERT_NO_FATAL_FAILURE(CopyShipped(path));
    WriteResource("Scenes/Both.yaml", R"(
- {name: A, model: Models/Props/Monitor, rotation: [0, 180, 0]}
- {name: B, model: Models/Props/WallButton, position: [5, 0, 0]}
- {name: Sun, rotation: [30, 30, 0], Light: {type: Directional, intensity: 0.8}}
)");
    WriteResource("Scenes/Bare.yaml", "- {name: Nothing}\n");
    auto pictureOf = [](const char* name) {
        return Find(name)->GetComponentsInChildren<MeshRenderer>().front()->sharedMaterial()->mainTexture();
    };
    auto drawnMonitor = [this] {
        RenderSettings::ambientLight = {0.4f, 0.4f, 0.4f, 1};
        Camera* camera = AddCamera({0, 1.6f, -2});
        camera->backgroundColor = {0, 0, 1, 1};
        Vec3 at = camera->WorldToScreenPoint(Find("A")->GetComponentInChildren<MeshRenderer>()->bounds().Center());
        return Render(int(at.x), int(at.y));
    };

    ASSERT_TRUE(world().LoadSceneNow("Both"));
    std::shared_ptr<Texture> steel = pictureOf("A");
    ASSERT_TRUE(steel);
    EXPECT_EQ(pictureOf("B"), steel) << "one texture, and one copy in the driver, for the file";
    EXPECT_EQ(Resources::Load<Texture>("Textures/Kit/PaintedSteel"), steel);
    glm::ivec4 first = drawnMonitor();
    EXPECT_FALSE(first.r == 0 && first.g == 0 && first.b == 255) << "the monitor hides the background";
    std::weak_ptr<Texture> held = steel;
    steel.reset();

    // A scene without models still lets the old scene's pictures go.
    ASSERT_TRUE(world().LoadSceneNow("Bare"));
    Resources::UnloadUnused();  // as the game loop does once a scene is in
    EXPECT_TRUE(held.expired());

    // Read again from its file when a scene needs it, it draws as before.
    ASSERT_TRUE(world().LoadSceneNow("Both"));
    ASSERT_TRUE(pictureOf("A"));
    EXPECT_EQ(pictureOf("A")->width(), 512);
    EXPECT_EQ(drawnMonitor(), first);
}

TEST_F(Models, AFarFigureTakesTheMeshsPlaceWhereItCoversLittleOfTheScreen) {
    for (auto [from, to] : {std::pair{"Models/Enemies/Gunman_Level0.glb", "Models/Gunman.glb"},
                            {"Models/Enemies/Gunman_Level0_Far.glb", "Models/Gunman_Far.glb"},
                            {"Models/Enemies/Gunman_Level0.glb", "Models/Alone.glb"}})  // Alone: no far figure
        ASSERT_NO_FATAL_FAILURE(CopyShipped(from, to));
    WriteResource("Scenes/Far.yaml", R"(
- {name: Gunman, model: Models/Gunman}
- {name: Alone, model: Models/Alone, position: [0, 0, 0]}
- {name: Sun, rotation: [30, 30, 0], Light: {type: Directional, intensity: 0.8}}
)");
    ASSERT_TRUE(world().LoadSceneNow("Far"));
    auto* body = Find("Gunman")->GetComponentInChildren<SkinnedMeshRenderer>();
    auto* alone = Find("Alone")->GetComponentInChildren<SkinnedMeshRenderer>();
    ASSERT_TRUE(body && alone);
    RenderSettings::ambientLight = {0.4f, 0.4f, 0.4f, 1};
    Camera* camera = AddCamera();
    camera->backgroundColor = {0, 0, 1, 1};
    auto trianglesAt = [&](SkinnedMeshRenderer* shown, SkinnedMeshRenderer* hidden, float distance) {
        shown->SetEnabled(true);
        hidden->SetEnabled(false);
        camera->object().SetPosition({0, 1, -distance});
        Vec3 chest = camera->WorldToScreenPoint({0, 1.2f, 0});
        glm::ivec4 p = Render(int(chest.x), int(chest.y));
        EXPECT_FALSE(p.r == 0 && p.g == 0 && p.b == 255) << "the figure hides the background at " << distance << " m";
        return Graphics::LastFrameStats().triangles;
    };
    // At "Good" a person 10 m away covers about 0.16 of the screen's height.
    const int level = QualitySettings::level();
    QualitySettings::SetQualityLevel(1);
    const int near = trianglesAt(body, alone, 3);
    const int far = trianglesAt(body, alone, 10);
    EXPECT_LT(far * 2, near) << "the lighter figure, a third of the triangles";
    EXPECT_EQ(trianglesAt(body, alone, 3), near) << "and back to the mesh up close";
    EXPECT_EQ(trianglesAt(alone, body, 10), near) << "a model without a far figure draws its mesh at every distance";
    QualitySettings::SetQualityLevel(level);
}

TEST_F(Models, ARendererNamingAModelHoldsItsMaterialsWhetherOrNotACameraSeesIt) {
    ASSERT_NO_FATAL_FAILURE(CopyShipped("Models/Weapons/FragCan.glb", "Models/Can.glb"));
    ASSERT_NO_FATAL_FAILURE(CopyShipped("Models/Characters/Crew0_Skin0.glb", "Models/Crew.glb"));
    // One can in view, one behind the camera, one switched off until it is
    // used (a muzzle flash), and a skinned body out of view on a crew
    // member's bones.
    WriteResource("Scenes/Cans.yaml", R"(
- {name: Seen, position: [0, 0, 0], MeshRenderer: {model: Models/Can, mesh: FragCan}}
- {name: Behind, position: [0, 0, -10], MeshRenderer: {model: Models/Can, mesh: FragCan}}
- {name: Off, position: [0, 0, 0], MeshRenderer: {enabled: false, model: Models/Can, mesh: FragCan}}
- name: Crew
  position: [0, 0, -10]
  model: Models/Crew
  children:
    - {name: Worn, SkinnedMeshRenderer: {model: Models/Crew}}
)");
    ASSERT_TRUE(world().LoadSceneNow("Cans"));
    auto materialsOf = [&](const char* name) { return Find(name)->GetComponent<Renderer>()->materials; };
    // Game code reads and swaps these materials; a run without a window
    // must find what a drawn one does, from the first frame on.
    auto can = materialsOf("Seen");
    ASSERT_EQ(can.size(), 1u);
    ASSERT_TRUE(can.front());
    ASSERT_EQ(materialsOf("Worn").size(), 1u);
    auto body = materialsOf("Worn");

    AddCamera({0, 0, -2});
    Frames(2);
    for (const char* name : {"Seen", "Behind", "Off"}) EXPECT_EQ(materialsOf(name), can) << name;
    EXPECT_EQ(materialsOf("Worn"), body);
}
