// The models the game ships: they load without complaint, carry the bones the
// game looks up by path, with the axes it assumes, and the member clips fit
// the member rig.
#include "engine/core/Log.h"
#include "engine/core/Maths.h"
#include "engine/model/Model.h"
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <set>

using namespace eng;

namespace {

// The listener covers a whole test body, so a warning or error logged during loading fails the
// test even when the model itself comes back.
class ShippedModels : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::SetRoot("resources");
        listener_ = Log::AddListener([this](LogLevel level, std::string_view text) {
            // The text arrives as a view, so it is copied into the list to outlive the callback.
            if (level != LogLevel::Info) complaints_.emplace_back(text);
        });
    }
    void TearDown() override {
        // The callback holds this fixture's pointer, so it has to go before the fixture is
        // destroyed.
        Log::RemoveListener(listener_);
        Resources::ClearCache();
        // The message is evaluated only when the expectation fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(complaints_.empty()) << complaints_.front();
    }
    std::shared_ptr<ModelAsset> Load(const char* path) {
        auto model = Resources::Load<ModelAsset>(path);
        EXPECT_NE(model, nullptr) << path;
        return model;
    }
    // Linear search by full path from the root; the first match wins and -1 means no such node.
    static int NodeAt(const ModelAsset& model, const std::string& path) {
        for (size_t i = 0; i < model.nodes.size(); ++i)
            if (model.NodePath(static_cast<int>(i)) == path) return static_cast<int>(i);
        return -1;
    }
    // Climbs from the node to its root, putting each parent's rotation on the left: for root/a/b
    // the product grows as b, a * b, root * a * b. A negative parent ends the climb, and a
    // negative node yields the identity.
    static Quat WorldRotation(const ModelAsset& model, int node) {
        Quat q(1, 0, 0, 0);
        for (int n = node; n >= 0; n = model.nodes[n].parent) q = model.nodes[n].rotation * q;
        return q;
    }

private:
    std::vector<std::string> complaints_;
    int listener_ = 0;
};

void ExpectNear(Vec3 actual, Vec3 expected, const std::string& what) {
    EXPECT_LT(glm::length(actual - expected), 1e-3f) << what << ": " << actual.x << " " << actual.y << " " << actual.z;
}

}  // namespace

TEST_F(ShippedModels, EveryModelLoads) {
    for (const char* folder :
         {"Models/Characters", "Models/Enemies", "Models/Weapons", "Models/Weapons/Pickups", "Models/Weapons/Flashes"})
        for (auto& path : Resources::ListFolder(folder, ModelAsset::kExtensions)) Load(path.c_str());
}

// Bones are matched by their whole path, so renaming or reparenting any ancestor fails here just
// as renaming the bone does.
TEST_F(ShippedModels, MemberAndGunmanRigsHaveTheBonesTheCodeNames) {
    struct Rig {
        const char* model;
        std::vector<std::string> bones;
        const char* upright;  // bone × Euler(0, 0, 90) faces forward, upright
    };
    const Rig rigs[] = {
        {"Models/Characters/MemberBody",
         {"metarig/Hips/RightUpLeg/PistolHolder", "metarig/Hips/LeftUpLeg/DefaultPistolHolder",
          "metarig/Hips/Spine/Spine1/Spine2/Neck/Head", "metarig/Hips/Spine/Spine1/Spine2/LeftShoulder",
          "metarig/Hips/Spine/Spine1/Spine2/RightShoulder/RightArm/RightForeArm/RightHand/Bone/Grenade",
          "metarig/BlobShadowProjector"},
         "metarig/Hips/Spine/Spine1"},
        {"Models/Enemies/GunmanBody",
         {"metarig/hips/spine/chest/neck/head", "metarig/hips/thigh_L", "metarig/hips/thigh_R",
          "metarig/hips/spine/chest/shoulder_R/upper_arm_R/forearm_R/hand_R/Bone/Weapon",
          "metarig/BlobShadowProjector"},
         "metarig/hips/spine/chest"},
    };
    for (auto& rig : rigs) {
        auto model = Load(rig.model);
        // Load has already recorded the failure, so the loop moves on to the next rig.
        if (!model) continue;
        for (auto& bone : rig.bones) EXPECT_GE(NodeAt(*model, bone), 0) << rig.model << ": " << bone;
        int spine = NodeAt(*model, rig.upright);
        // Has to stop the test: with -1 WorldRotation would return the identity, and the axis
        // checks below would say nothing about the bone.
        ASSERT_GE(spine, 0) << rig.upright;
        Quat aimFrame = WorldRotation(*model, spine) * math::Euler(0, 0, 90);
        // Forward and up together fix the whole orientation, because the third axis follows from
        // them.
        ExpectNear(math::Forward(aimFrame), {0, 0, 1}, rig.upright);
        ExpectNear(math::Up(aimFrame), {0, 1, 0}, rig.upright);
    }
}

TEST_F(ShippedModels, MemberClipsDriveOnlyBonesOfTheMemberRig) {
    auto body = Load("Models/Characters/MemberBody");
    auto clips = Load("Models/Characters/MemberClips");
    if (!body || !clips) return;
    std::set<std::string> names;
    for (auto& clip : clips->clips) {
        names.insert(clip.name);
        EXPECT_GT(clip.length, 0) << clip.name;
        // The clips come from a separate model, so their curve paths are resolved against the
        // body's nodes; -1 means a curve has no bone to move.
        for (auto& curve : clip.curves) EXPECT_GE(NodeAt(*body, curve.path), 0) << clip.name << ": " << curve.path;
    }
    for (const char* looping : {"RickDefaultStay", "RickDefaultWalk", "RickDefaultRun"}) {
        // FindClip's result is dereferenced on the next line, so a missing clip must end the test
        // first.
        ASSERT_TRUE(names.count(looping)) << looping;
        EXPECT_EQ(clips->FindClip(looping)->wrap, WrapMode::Loop) << looping;
    }
}
