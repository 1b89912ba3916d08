// Ragdolls built on a small skeleton: switching on and off from the present
// pose, teleports, revives, and hard landings.
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Ragdoll.h"
#include "engine/physics/RagdollBuilder.h"
#include "tests/physics/PhysicsScene.h"

using namespace eng;
using physics_tests::PhysicsTest;

namespace {

// Figure fills the object pointers and the bone list that the two measuring helpers read, so it
// has to run first. With an empty list the helpers return 0 and 1e9.
class Ragdolls : public PhysicsTest {
protected:
    /// A root with a pelvis, a spine and a head stacked along +y, and a thigh hanging down.
    Ragdoll* Figure(Vec3 at) {
        root = world().CreateObject("Figure");
        root->SetPosition(at);
        root->layer = Layers::kEnemyRoot;
        hips = world().CreateObject("Hips", root);
        // Local offsets add up along the chain: the spine sits at 1.3 m, the head at 1.8 m and the
        // thigh at 0.95 m above the root.
        hips->SetLocalPosition({0, 1, 0});
        spine = world().CreateObject("Spine", hips);
        spine->SetLocalPosition({0, 0.3f, 0});
        head = world().CreateObject("Head", spine);
        head->SetLocalPosition({0, 0.5f, 0});
        thigh = world().CreateObject("Thigh", hips);
        thigh->SetLocalPosition({0.15f, -0.05f, 0});
        RagdollBonePlan pelvis{hips, nullptr, ShapeKind::Box, {0, 0.1f, 0}, {0.35f, 0.25f, 0.2f}};
        RagdollBonePlan chest{spine, hips, ShapeKind::Capsule, {0, 0.25f, 0}, {}, 0.15f, 0.45f};
        RagdollBonePlan skull{head, spine, ShapeKind::Sphere, {0, 0.12f, 0}, {}, 0.12f};
        RagdollBonePlan leg{thigh, hips, ShapeKind::Capsule, {0, -0.22f, 0}, {}, 0.08f, 0.45f};
        bones = BuildRagdoll({pelvis, chest, skull, leg}, Layers::kEnemy);
        auto* ragdoll = root->AddComponent<Ragdoll>();
        ragdoll->aliveLayer = Layers::kEnemy;
        ragdoll->ragdollLayer = Layers::kDeadEnemy;
        return ragdoll;
    }
    /// The largest distance between a bone's origin and where its joint holds it on its parent.
    float WorstJointGap() {
        float worst = 0;
        for (auto& b : bones) {
            // A bone without a joint has no parent to be measured against.
            if (!b.joint) continue;
            Object& parent = b.joint->connectedBody->object();
            // The anchor is in the parent's own frame, so it is turned before it is added. With an
            // unturned parent at (0, 1, 0) and an anchor of (0, 0.3, 0), a bone at (0, 1.28, 0)
            // leaves a gap of 0.02.
            Vec3 held = parent.position() + parent.rotation() * b.joint->restAnchorInParent;
            worst = std::max(worst, glm::length(held - b.bone->position()));
        }
        return worst;
    }
    float Lowest() {
        float lowest = 1e9f;
        // Measures the undersides of the colliders, not the bone origins, so sinking into the
        // floor shows as a negative height.
        for (auto& b : bones) lowest = std::min(lowest, b.collider->bounds().min.y);
        return lowest;
    }
    Object *root = nullptr, *hips = nullptr, *spine = nullptr, *head = nullptr, *thigh = nullptr;
    std::vector<RagdollBone> bones;
};

TEST_F(Ragdolls, AliveBonesAreKinematicTriggersThatFollowTheAnimation) {
    Floor();
    Figure({0, 0, 0});
    ASSERT_EQ(bones.size(), 4u);
    Steps(5);
    EXPECT_NEAR(head->position().y, 1.8f, 1e-5f);
    for (auto& b : bones) {
        EXPECT_TRUE(b.body->isKinematic);
        EXPECT_TRUE(b.collider->isTrigger);
        EXPECT_EQ(b.bone->layer, Layers::kEnemy);
    }
    // Turning about z swings the chest's centre from (0, 1.55, 0) to (-0.25, 1.3, 0), onto the
    // height of the ray below. No step runs in between, so the query itself must see the new pose.
    spine->SetLocalEulerAngles({0, 0, 90});  // an animated pose
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({3, 1.3f, 0}, {-1, 0, 0}, hit, 10, Layers::Mask(Layers::kEnemy)));
    EXPECT_EQ(hit.object(), spine);
}

TEST_F(Ragdolls, RagdollTeleportReviveRagdollAgain) {
    Floor();
    Ragdoll* ragdoll = Figure({0, 0, 0});
    spine->SetLocalEulerAngles({20, 0, 0});
    Steps(2);
    // The second round starts from the revived figure at x = 10, which shows that nothing from the
    // first collapse lingers.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Vec3 hipsBefore = hips->position();
        ragdoll->SetRagdoll(true);
        Steps(1);
        // It starts from the present pose, not the rest pose.
        EXPECT_LT(glm::length(hips->position() - hipsBefore), 0.05f);
        Steps(150);
        EXPECT_LT(hips->position().y, 0.6f);  // collapsed onto the floor
        EXPECT_GT(Lowest(), -0.05f);
        EXPECT_LT(WorstJointGap(), 0.03f);
        EXPECT_EQ(root->position(), round == 0 ? Vec3(0) : Vec3(10, 0, 0));  // the root stays
        EXPECT_EQ(spine->layer, Layers::kDeadEnemy);

        // Revived somewhere else: the pose comes back from the animation.
        ragdoll->SetRagdoll(false);
        // The collapse moved the hips and turned the bones, so moving the root alone would not
        // stand the figure up. These calls play the part of the animation.
        root->SetPosition({10, 0, 0});
        hips->SetLocalPosition({0, 1, 0});
        hips->SetLocalRotation(Quat(1, 0, 0, 0));
        spine->SetLocalRotation(Quat(1, 0, 0, 0));
        head->SetLocalRotation(Quat(1, 0, 0, 0));
        thigh->SetLocalRotation(Quat(1, 0, 0, 0));
        Steps(5);
        EXPECT_NEAR(head->position().y, 1.8f, 1e-4f);
        EXPECT_NEAR(head->position().x, 10, 1e-3f);
        // The mask holds only the living layer, so a hit means the colliders came along and left
        // the dead layer.
        EXPECT_TRUE(Physics::Raycast({10, 5, 0}, {0, -1, 0}, 10, Layers::Mask(Layers::kEnemy)));
    }
}

TEST_F(Ragdolls, FiftyMetresPerSecondNeitherTearsNorTunnels) {
    Floor();
    Ragdoll* ragdoll = Figure({0, 2, 0});
    ragdoll->SetRagdoll(true);
    // A velocity change ignores mass, so light and heavy bones start equally fast and the joints
    // are not strained before the landing. At 0.02 s a step this is 1 m a step, more than the
    // length of a bone.
    for (auto& b : bones) b.body->AddForce({0, -50, 0}, ForceMode::VelocityChange);
    float worstGap = 0;
    for (int i = 0; i < 100; ++i) {
        Steps(1);
        // Sampled after every step because the joints stretch most around the impact; a check at
        // the end would miss a gap that has closed again.
        worstGap = std::max(worstGap, WorstJointGap());
    }
    EXPECT_GT(Lowest(), -0.1f);
    EXPECT_LT(worstGap, 0.15f);
    EXPECT_LT(WorstJointGap(), 0.03f);
}

}  // namespace
