// The game's own models as scenes place them: their meshes draw with their
// materials, skinned ones bound to the model's bones.
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "tests/graphics/GraphicsFixture.h"

#include <fstream>
#include <iterator>

using namespace eng;
using namespace graphics_test;

namespace {
class Models : public GraphicsTest {};
}  // namespace

TEST_F(Models, APlacedCrewModelDrawsOnItsOwnSkeleton) {
    std::ifstream file("resources/Models/Characters/Crew0_Skin0.glb", std::ios::binary);
    ASSERT_TRUE(file);
    WriteResource("Models/Crew.glb", std::string(std::istreambuf_iterator<char>(file), {}));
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
