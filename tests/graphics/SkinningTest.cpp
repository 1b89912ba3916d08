// GPU skinning: a mesh follows its bones, binds to bones of the same names
// around its renderer, and its bounds follow them too.
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "tests/graphics/GraphicsFixture.h"

using namespace eng;
using namespace graphics_test;

namespace {

class Skinning : public GraphicsTest {
protected:
    /// A quad whose left half hangs on bone "Left" and right half on "Right",
    /// both bones at the origin at rest.
    static std::shared_ptr<Mesh> TwoBoneQuad() {
        auto m = std::make_shared<Mesh>();
        m->vertices = {{-1, -1, 0}, {-1, 1, 0}, {0, 1, 0}, {0, -1, 0}, {0, -1, 0}, {0, 1, 0}, {1, 1, 0}, {1, -1, 0}};
        m->indices = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};
        m->boneNames = {"Left", "Right"};
        m->bindPoses = {Mat4(1), Mat4(1)};
        for (int i = 0; i < 8; ++i) {
            m->boneIndices.emplace_back(i < 4 ? 0 : 1, 0, 0, 0);
            m->boneWeights.emplace_back(1, 0, 0, 0);
        }
        m->RecalculateNormals();
        m->RecalculateBounds();
        return m;
    }

    /// A character root holding the renderer and its two bones.
    SkinnedMeshRenderer* AddCharacter(const std::string& name, Vec3 position) {
        Object* root = world().CreateObject(name);
        root->SetPosition(position);
        world().CreateObject("Left", root)->SetLocalPosition({0, 0, 0});
        world().CreateObject("Right", root)->SetLocalPosition({0, 0, 0});
        auto* r = world().CreateObject("Body", root)->AddComponent<SkinnedMeshRenderer>();
        r->SetSharedMesh(TwoBoneQuad());
        r->materials = {Unlit({1, 1, 1, 1})};
        return r;
    }
};

}  // namespace

TEST_F(Skinning, TheMeshFollowsAMovedBone) {
    Camera* camera = AddCamera({0, 0, -5});
    auto* body = AddCharacter("Member", {0, 0, 0});
    auto screen = [&](Vec3 p) {
        Vec3 s = camera->WorldToScreenPoint(p);
        return Pixel(int(s.x), int(s.y));
    };
    Render();
    EXPECT_RGB_NEAR(screen({0.5f, 0, 0}), 255, 255, 255);
    EXPECT_RGB_NEAR(screen({1.5f, 0, 0}), 0, 0, 0);
    // Move the right bone one metre to the right: its half goes along.
    Find("/Member/Right")->SetLocalPosition({1, 0, 0});
    Render();
    EXPECT_RGB_NEAR(screen({1.5f, 0, 0}), 255, 255, 255);
    EXPECT_RGB_NEAR(screen({-0.5f, 0, 0}), 255, 255, 255);  // the left half stays
    EXPECT_GE(body->bounds().max.x, 1.9f);
    // Bounds follow the bones far away (a ragdoll flung off), so culling stays right.
    Find("/Member/Left")->SetPosition({0, 0, -50});
    Find("/Member/Right")->SetPosition({0, 0, -50});
    EXPECT_LT(body->bounds().max.z, -40);
    EXPECT_FALSE(camera->IsVisible(body->bounds()));
}

TEST_F(Skinning, AMeshFromElsewhereBindsToTheRenderersOwnBones) {
    AddCamera({0, 0, -5});
    auto* first = AddCharacter("First", {-2, 0, 0});
    auto* second = AddCharacter("Second", {2, 0, 0});
    // The second character's renderer takes a mesh made for another skeleton
    // of the same bone names; it binds to its own bones, not the first's.
    second->SetSharedMesh(TwoBoneQuad());
    ASSERT_EQ(second->bones().size(), 2u);
    EXPECT_EQ(second->bones()[0].Get(), Find("/Second/Left"));
    EXPECT_EQ(first->bones()[1].Get(), Find("/First/Right"));
    EXPECT_NEAR(second->bounds().Center().x, 2, 1e-4f);
    // A copy of a character binds to its own bones as well.
    Object* copy = world().Instantiate(*Find("/First"), Vec3(0, 3, 0));
    auto* copied = copy->GetComponentInChildren<SkinnedMeshRenderer>();
    ASSERT_TRUE(copied);
    EXPECT_TRUE(copied->bones()[0].Get()->IsChildOf(copy));
}
