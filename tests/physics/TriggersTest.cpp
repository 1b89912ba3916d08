// Trigger contacts after each step: enter once, stay every step, and what
// switching, teleporting and the layer table do to them.
#include "engine/physics/CharacterController.h"
#include "engine/physics/CharacterMotor.h"
#include "engine/physics/MeshCollider.h"
#include "engine/scene/Reflection.h"
#include "tests/physics/PhysicsScene.h"

using namespace eng;
using physics_tests::ContactLog;
using physics_tests::PhysicsTest;

namespace {

class Triggers : public PhysicsTest {
protected:
    /// A 2 m trigger cube at the origin that logs what enters it.
    ContactLog* Volume(int layer = Layers::kDefault) {
        volume = Box("Volume", {0, 0, 0}, {2, 2, 2}, layer);
        volume->GetComponent<BoxCollider>()->isTrigger = true;
        return volume->AddComponent<ContactLog>();
    }
    Object* volume = nullptr;
};

/// Switches its own collider off on the first contact, as a one-shot spawn volume does.
class OneShot : public Component {
public:
    int fired = 0;
    void OnTriggerEnter(Collider*) override {
        ++fired;
        GetComponent<Collider>()->SetEnabled(false);
    }
};

TEST_F(Triggers, EnterFiresOnceThenStayEveryStep) {
    ContactLog* log = Volume();
    Ball("Rock", {0, 0, 0}, 0.3f);
    Steps(3);
    EXPECT_EQ(log->events, (std::vector<std::string>{"enter:Rock", "stay:Rock", "stay:Rock"}));
}

TEST_F(Triggers, SwitchingAndTeleporting) {
    ContactLog* log = Volume();
    Object* rock = Ball("Rock", {0, 0, 0}, 0.3f);
    auto* collider = rock->GetComponent<SphereCollider>();
    Steps(1);
    // Off and on again between two steps: nothing new.
    collider->SetEnabled(false);
    collider->SetEnabled(true);
    Steps(1);
    EXPECT_EQ(log->Count("enter:Rock"), 1);
    // Off for a step, then on: a new enter. The same for the volume's side.
    collider->SetEnabled(false);
    Steps(1);
    collider->SetEnabled(true);
    Steps(1);
    EXPECT_EQ(log->Count("enter:Rock"), 2);
    volume->SetActive(false);
    Steps(1);
    volume->SetActive(true);
    Steps(1);
    EXPECT_EQ(log->Count("enter:Rock"), 3);
    // Away for a step, then teleported back into the overlap.
    rock->SetPosition({10, 0, 0});
    Steps(1);
    rock->SetPosition({0.5f, 0, 0});
    Steps(1);
    EXPECT_EQ(log->Count("enter:Rock"), 4);
    EXPECT_EQ(log->events.back(), "enter:Rock");
}

TEST_F(Triggers, AContactIsDroppedWhenASideWasSwitchedOffEarlierInThatStep) {
    Object* spawn = Box("Spawn", {0, 0, 0}, {4, 2, 4});
    spawn->GetComponent<BoxCollider>()->isTrigger = true;
    auto* shot = spawn->AddComponent<OneShot>();
    Ball("First", {-1, 0, 0}, 0.3f);
    Ball("Second", {1, 0, 0}, 0.3f);
    Steps(3);
    EXPECT_EQ(shot->fired, 1);
}

TEST_F(Triggers, SenseWhateverMoves) {
    ContactLog* log = Volume();
    // A controller moved by its motor.
    Object* member = world().CreateObject("Member");
    member->SetPosition({-5, -1, 0});
    member->AddComponent<CharacterController>();
    auto* motor = member->AddComponent<CharacterMotor>();
    motor->movement.gravity = 0;
    motor->inputMoveDirection = {1, 0, 0};
    // A kinematic bone moved by its (animated) parent.
    Object* hips = world().CreateObject("Hips");
    hips->SetPosition({0, 10, 0});
    Object* bone = Box("Bone", {0, 10, 0}, {0.3f, 0.3f, 0.3f}, Layers::kDeadEnemy, hips);
    auto* boneBody = Body(bone);
    boneBody->isKinematic = true;
    bone->GetComponent<BoxCollider>()->isTrigger = true;
    // A loose body falling in.
    Object* crate = Box("Crate", {0, 3, 0}, {0.5f, 0.5f, 0.5f}, Layers::kDefault);
    Body(crate);
    // A static child collider placed inside by its parent.
    Object* holder = world().CreateObject("Holder");
    holder->SetPosition({0, -20, 0});
    Box("Child", {0, -20, 0}, {0.2f, 0.2f, 0.2f}, Layers::kDefault, holder);

    Steps(1);
    EXPECT_TRUE(log->events.empty());
    hips->SetPosition({0, 0.5f, 0});
    holder->SetPosition({0, 0, 0});
    Frames(60);
    for (const char* name : {"Member", "Bone", "Crate", "Child"})
        EXPECT_EQ(log->Count(std::string("enter:") + name), 1) << name;
}

TEST_F(Triggers, TheVolumeSideHearsWhenTheVolumeMovesOntoTheOther) {
    ContactLog* log = Volume();
    volume->SetPosition({0, 50, 0});
    Box("Pillar", {5, 0, 0}, {1, 4, 1});
    Steps(1);
    volume->SetPosition({4.5f, 0, 0});
    Steps(1);
    EXPECT_EQ(log->events, (std::vector<std::string>{"enter:Pillar"}));
}

TEST_F(Triggers, TheLayerTableFiltersContacts) {
    ContactLog* membersOnly = Volume(Layers::kMemberVolume);
    Box("MemberRoot", {0.5f, 0, 0}, {0.5f, 0.5f, 0.5f}, Layers::kMember);
    Box("EnemyRoot", {-0.5f, 0, 0}, {0.5f, 0.5f, 0.5f}, Layers::kEnemyRoot);
    Steps(1);
    EXPECT_EQ(membersOnly->events, (std::vector<std::string>{"enter:MemberRoot"}));
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(Layers::kGrenade, Layers::kMember));
    Physics::IgnoreLayerCollision(Layers::kMemberVolume, Layers::kEnemyRoot, false);
    Steps(1);
    EXPECT_EQ(membersOnly->Count("enter:EnemyRoot"), 1);
}

TEST_F(Triggers, AFastTriggerBodyReportsAThinMeshWithoutTunnelling) {
    // A wall of two triangles, 0.01 m thick in effect, 5 m ahead.
    Object* wall = world().CreateObject("Wall");
    wall->layer = Layers::kLevel;
    wall->AddComponent<MeshCollider>()->SetTriangles({{-2, -2, 5}, {2, -2, 5}, {2, 2, 5}, {-2, 2, 5}},
                                                     {0, 1, 2, 0, 2, 3});
    Object* round = Ball("Round", {0, 0, 0}, 0.05f, Layers::kGrenade);
    round->GetComponent<SphereCollider>()->isTrigger = true;
    auto* body = Body(round, 0.1f);
    body->useGravity = false;
    auto* log = round->AddComponent<ContactLog>();
    body->AddForce({0, 0, 6}, ForceMode::Impulse);  // 60 m/s: 1.2 m a step
    Steps(10);
    EXPECT_EQ(log->Count("enter:Wall"), 1);
    EXPECT_GT(round->position().z, 6);  // a trigger passes through
}

}  // namespace

COMPONENT(OneShot, Component) {}
