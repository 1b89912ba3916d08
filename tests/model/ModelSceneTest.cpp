// `model:` in a scene entry: the model's nodes as children, which the entry's
// own children may then name to add components to bones.
#include "engine/animation/Animation.h"
#include "engine/scene/World.h"
#include "tests/model/TinyGltf.h"
#include "tests/support/WorldFixture.h"

using namespace eng;

namespace {
class ModelInScene : public testing_support::WorldTest {};
}  // namespace

TEST_F(ModelInScene, NodesBecomeChildrenThatEntriesCanExtend) {
    WriteResource("Models/Arm.gltf", testing_support::TinyGltf{}.Text());
    WriteResource("Scenes/Yard.yaml", R"(
- name: Member
  position: [5, 0, 0]
  model: Models/Arm
  children:
    - name: root
      children:
        - name: Arm
          Animation: {playAutomatically: false}
    - name: Camera
)");
    ASSERT_TRUE(world().LoadSceneNow("Yard"));
    Object* member = Find("/Member");
    ASSERT_NE(member, nullptr);
    ASSERT_EQ(member->childCount(), 2);
    EXPECT_EQ(member->GetChild(0)->name, "root");  // the model's nodes come first
    EXPECT_EQ(member->GetChild(1)->name, "Camera");
    Object* arm = member->Find("root/Arm");
    ASSERT_NE(arm, nullptr);
    EXPECT_EQ(arm->childCount(), 0);  // named, not added twice
    EXPECT_EQ(arm->localPosition(), Vec3(-0.5f, 0, 0));
    EXPECT_NE(arm->GetComponent<Animation>(), nullptr);
    EXPECT_FLOAT_EQ(member->Find("root")->position().x, 5 - 1);
}

TEST_F(ModelInScene, MissingModelIsReportedWithItsLine) {
    expectErrors = true;
    WriteResource("Scenes/Yard.yaml", "- name: Member\n  model: Models/Nowhere\n");
    EXPECT_FALSE(world().LoadSceneNow("Yard"));
    EXPECT_TRUE(ErrorMentions("Yard.yaml:2: no model 'Models/Nowhere'"));
    EXPECT_NE(Find("/Member"), nullptr);  // the rest still loads
}
