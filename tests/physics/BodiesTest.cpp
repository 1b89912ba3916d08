// Rigid bodies: gravity, the force modes, kinematic bodies, frozen rotation,
// fast bodies, refused numbers and repeatable runs.
#include "tests/physics/PhysicsScene.h"

#include <cstring>

using namespace eng;
using physics_tests::PhysicsTest;

namespace {

class Bodies : public PhysicsTest {};

TEST_F(Bodies, ADynamicBodyFallsAndDrivesItsObjectThenRests) {
    Floor();
    Object* crate = Box("Crate", {0, 3, 0}, {1, 1, 1}, Layers::kDefault);
    auto* body = Body(crate);
    // Ten steps are 0.2 s, enough for about 2 m/s under earth gravity.
    Steps(10);
    EXPECT_LT(crate->position().y, 3);
    EXPECT_LT(body->velocity().y, -1);
    Steps(200);
    // A 1 m box rests with its centre half a metre above the floor.
    EXPECT_NEAR(crate->position().y, 0.5f, 0.02f);
    EXPECT_NEAR(body->velocity().y, 0, 0.05f);
}

// The force is applied before the body has taken a step in its current state, so it must be kept
// for the coming step and not dropped.
TEST_F(Bodies, ForceModesOnABodyJustCreatedOrJustMadeDynamic) {
    struct Case {
        ForceMode mode;
        bool madeDynamicNow;
        float expectedSpeed;  // after one step, mass 2, no gravity
    };
    const Case cases[] = {
        {ForceMode::Impulse, false, 5},          // 10 N s / 2 kg
        {ForceMode::VelocityChange, false, 10},  // whatever the mass
        {ForceMode::Force, false, 0.1f},         // 10 N / 2 kg for 0.02 s
        {ForceMode::Impulse, true, 5},          {ForceMode::VelocityChange, true, 10},
    };
    for (const Case& c : cases) {
        // Packs mode and flag into one number, so a failure names its case.
        SCOPED_TRACE(int(c.mode) * 10 + int(c.madeDynamicNow));
        world().Reset();
        Object* ball = Ball("Ball", {0, 0, 0}, 0.2f);
        auto* body = Body(ball, 2);
        body->useGravity = false;
        if (c.madeDynamicNow) {
            // Two steps let the body really run as kinematic. The push then follows the switch
            // back with no step between, so it must be judged by the new state.
            body->isKinematic = true;
            Steps(2);
            body->isKinematic = false;
        }
        body->AddForce({10, 0, 0}, c.mode);
        Steps(1);
        EXPECT_NEAR(body->velocity().x, c.expectedSpeed, 1e-3f);
        // The new speed already counts in the same step: 5 m/s for 0.02 s moves the ball 0.1 m.
        EXPECT_NEAR(ball->position().x, c.expectedSpeed * Time::fixedStep, 1e-3f);
    }
}

TEST_F(Bodies, KinematicBodiesIgnorePushesAndFollowTheirObject) {
    Object* lift = Box("Lift", {0, 0, 0}, {2, 0.2f, 2}, Layers::kDefault);
    auto* body = Body(lift);
    body->isKinematic = true;
    body->AddForce({0, 100, 0}, ForceMode::VelocityChange);
    body->AddTorque({0, 100, 0}, ForceMode::Impulse);
    Steps(5);
    // Compared exactly, because a refused push must leave no trace at all.
    EXPECT_EQ(lift->position(), Vec3(0));
    EXPECT_EQ(body->velocity(), Vec3(0));
    // A box resting on it rides up with it.
    Object* crate = Box("Crate", {0, 0.6f, 0}, {1, 1, 1}, Layers::kDefault);
    Body(crate);
    // The lift rises 0.02 m a step and ends at 0.98. The crate starts touching its top, at 0.1 +
    // 0.5 = 0.6, and would ideally end near 1.58; the limit of 1.3 leaves room for lag.
    for (int i = 0; i < 50; ++i) {
        lift->SetPosition({0, 0.02f * float(i), 0});
        Steps(1);
    }
    EXPECT_GT(crate->position().y, 1.3f);
}

TEST_F(Bodies, TorqueTurnsAFreeBodyButNotAFrozenOne) {
    for (bool frozen : {false, true}) {
        world().Reset();
        Object* block = Box("Block", {0, 0, 0}, {1, 1, 1}, Layers::kDefault);
        auto* body = Body(block);
        body->useGravity = false;
        body->freezeRotation = frozen;
        body->AddTorque({0, 5, 0}, ForceMode::Impulse);
        Steps(5);
        // One comparison serves both cases: the free block must have turned by more than 1, the
        // frozen one must not. A turn about y shows in the forward vector.
        EXPECT_EQ(math::Angle(block->forward(), Vec3(0, 0, 1)) > 1, !frozen) << frozen;
    }
}

TEST_F(Bodies, AFastBodyWithContinuousCollisionDoesNotPassAThinWall) {
    // The wall fills z = 4.975 to 5.025. Unhindered, the ball would stand at 3 and then at 6, so
    // checking only where each step ends would miss the wall.
    Box("Wall", {0, 0, 5}, {4, 4, 0.05f});
    Object* bullet = Ball("Slug", {0, 0, 0}, 0.05f);
    auto* body = Body(bullet, 0.05f);
    body->useGravity = false;
    body->continuousCollision = true;
    body->SetVelocity({0, 0, 150});  // 3 m a step
    Steps(5);
    EXPECT_LT(bullet->position().z, 5);
}

TEST_F(Bodies, NotANumberIsRefusedAndNamesTheObject) {
    expectErrors = true;
    Object* crate = Box("Crate", {0, 0, 0}, {1, 1, 1}, Layers::kDefault);
    auto* body = Body(crate);
    body->useGravity = false;
    // With gravity off nothing else moves the crate, so a shift from the origin would mean one of
    // these three values was accepted.
    body->AddForce({NAN, 0, 0}, ForceMode::Impulse);
    body->SetVelocity({0, INFINITY, 0});
    body->MovePosition({NAN, 1, 1});
    Steps(2);
    EXPECT_EQ(crate->position(), Vec3(0));
    EXPECT_TRUE(ErrorMentions("/Crate"));
    // A position that is not a number keeps the collider where it was.
    crate->SetPosition({NAN, 0, 0});
    Steps(1);
    // The ray goes down through the old place at x = 0, which shows where the collider is without
    // relying on the object's position.
    EXPECT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, 10));
}

// Hashes the bit patterns of position and rotation; velocities are not included. Bodies are folded
// in the order they are found, so that order must repeat as well.
uint64_t StateHash() {
    uint64_t h = 1469598103934665603ull;
    for (Rigidbody* body : FindObjectsOfType<Rigidbody>()) {
        Vec3 p = body->object().position();
        Quat q = body->object().rotation();
        float numbers[7] = {p.x, p.y, p.z, q.w, q.x, q.y, q.z};
        unsigned char bytes[sizeof numbers];
        std::memcpy(bytes, numbers, sizeof numbers);
        for (unsigned char b : bytes) h = (h ^ b) * 1099511628211ull;
    }
    return h;
}

TEST_F(Bodies, TheSameInputsGiveBitIdenticalState) {
    // Each run resets first, so both start from an empty world.
    auto run = [&] {
        world().Reset();
        Floor();
        for (int i = 0; i < 12; ++i) {
            // Three columns and two rows, closer together than a crate is wide, make the crates
            // collide as they fall. Crate 5 starts at (0.8, 6.5, 0.3).
            Object* crate = Box("Crate", {float(i % 3) * 0.4f, 1 + float(i) * 1.1f, float(i % 2) * 0.3f},
                                {0.8f, 0.8f, 0.8f}, Layers::kDefault);
            crate->SetEulerAngles({float(i) * 7, float(i) * 13, 0});
            Body(crate)->AddTorque({0, 1, float(i)}, ForceMode::Impulse);
        }
        Steps(150);
        return StateHash();
    };
    uint64_t first = run();
    EXPECT_EQ(first, run());
}

}  // namespace
