// The character motor on its controller, on small levels of boxes: ground,
// steps, slopes, walls, corners and doorways, switches and teleports.
#include "engine/physics/CharacterController.h"
#include "engine/physics/CharacterMotor.h"
#include "tests/physics/PhysicsScene.h"

using namespace eng;
using physics_tests::PhysicsTest;

namespace {

class Motor : public PhysicsTest {
protected:
    CharacterMotor* Walker(Vec3 feet, const std::string& name = "Member", int layer = Layers::kMember) {
        Object* o = world().CreateObject(name);
        o->SetPosition(feet);
        o->layer = layer;
        o->AddComponent<CharacterController>();  // radius 0.4, height 1.8, feet at the origin
        return o->AddComponent<CharacterMotor>();
    }
    CharacterController* Controller(CharacterMotor* m) { return m->GetComponent<CharacterController>(); }
    /// A flight of steps rising along +z from z = 2: `count` steps, each `rise` high and 0.4 deep.
    void Stairs(int count, float rise) {
        for (int i = 0; i < count; ++i) {
            float top = rise * float(i + 1);
            Box("Step" + std::to_string(i), {0, top / 2, 2.2f + 0.4f * float(i)}, {3, top, 0.4f});
        }
    }
    /// A ramp starting at z = 1 rising along +z at `degrees`.
    void Ramp(float degrees) {
        Object* ramp = Box("Ramp", {0, 0, 0}, {4, 0.2f, 12});
        float rad = glm::radians(degrees);
        ramp->SetEulerAngles({-degrees, 0, 0});
        ramp->SetPosition({0, 6 * std::sin(rad) - 0.1f * std::cos(rad), 1 + 6 * std::cos(rad) + 0.1f * std::sin(rad)});
    }
};

TEST_F(Motor, WalksOnFlatGroundAtTopSpeedAndStaysLevel) {
    Floor();
    CharacterMotor* m = Walker({0, 0, 0});
    m->inputMoveDirection = {0, 0, 1};
    Frames(50);
    EXPECT_TRUE(m->grounded);
    EXPECT_NEAR(m->object().position().y, 0, 0.02f);
    EXPECT_NEAR(Controller(m)->velocity().z, 5, 0.05f);
    EXPECT_NEAR(Controller(m)->velocity().y, 0, 0.05f);
    // Half a stick is half the top speed; the direction lasts until rewritten.
    m->inputMoveDirection = {0, 0, 0.5f};
    Frames(20);
    EXPECT_NEAR(Controller(m)->velocity().z, 2.5f, 0.05f);
}

TEST_F(Motor, TopSpeedBlendsTheLimitsByFacing) {
    struct Case {
        Vec3 direction;
        float speed;
    };
    const Case cases[] = {
        {{0, 0, 1}, 6},
        {{0, 0, -1}, 2},
        {{1, 0, 0}, 3},
        {{-1, 0, 0}, 3},
        {glm::normalize(Vec3(1, 0, 1)), 1 / std::sqrt(0.5f / 9 + 0.5f / 36)},
    };
    Floor();
    CharacterMotor* m = Walker({0, 0, 0});
    m->movement.maxForwardSpeed = 6;
    m->movement.maxBackwardsSpeed = 2;
    m->movement.maxSidewaysSpeed = 3;
    for (const Case& c : cases) EXPECT_NEAR(m->MaxSpeedInDirection(c.direction), c.speed, 1e-4f);
    // Facing right turns the same world direction into a sideways one.
    m->object().SetEulerAngles({0, 90, 0});
    EXPECT_NEAR(m->MaxSpeedInDirection({0, 0, 1}), 3, 1e-4f);
    EXPECT_NEAR(m->MaxSpeedInDirection({1, 0, 0}), 6, 1e-4f);
}

TEST_F(Motor, ClimbsStairsAndWalkableSlopesButNotSteepOnes) {
    struct Case {
        const char* level;
        float rise;  // step height or slope degrees
        bool climbs;
    };
    const Case cases[] = {{"stairs", 0.2f, true},
                          {"stairs", 0.28f, true},
                          {"stairs", 0.5f, false},
                          {"slope", 30, true},
                          {"slope", 60, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.level) + " " + std::to_string(c.rise));
        world().Reset();
        Floor();
        if (std::string(c.level) == "stairs")
            Stairs(30, c.rise);
        else
            Ramp(c.rise);
        CharacterMotor* m = Walker({0, 0, 0});
        m->inputMoveDirection = {0, 0, 1};
        float highest = 0;
        int groundedFrames = 0;
        for (int f = 0; f < 100; ++f) {
            Frames(1);
            highest = std::max(highest, m->object().position().y);
            groundedFrames += m->grounded;
        }
        if (c.climbs) {
            EXPECT_GT(highest, 1.5f);
            EXPECT_GE(groundedFrames, 95);
        } else {
            EXPECT_LT(highest, 0.1f);
            EXPECT_LT(m->object().position().z, 2);
        }
    }
}

TEST_F(Motor, GoesDownStairsWithoutLeavingTheGround) {
    Floor();
    Stairs(6, 0.25f);
    CharacterMotor* m = Walker({0, 1.5f, 4.3f});
    Frames(10);
    m->inputMoveDirection = {0, 0, -1};
    int airborne = 0;
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        if (!m->grounded) ++airborne;
    }
    EXPECT_NEAR(m->object().position().y, 0, 0.02f);
    EXPECT_LE(airborne, 2);
}

TEST_F(Motor, SlidesAlongWallsAndRestsInCornersWithoutJitter) {
    Floor();
    Box("WallNorth", {0, 1, 5}, {20, 2, 1});
    Box("WallEast", {5, 1, 0}, {1, 2, 20});
    CharacterMotor* m = Walker({0, 0, 0});
    // Diagonally into the north wall: it slides east along it, then stops in the corner.
    m->inputMoveDirection = glm::normalize(Vec3(0.3f, 0, 1));
    Frames(200);
    Vec3 rest = m->object().position();
    EXPECT_NEAR(rest.z, 4.5f - 0.4f, 0.03f);
    EXPECT_NEAR(rest.x, 4.5f - 0.4f, 0.03f);
    float wobble = 0;
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        wobble = std::max(wobble, glm::length(m->object().position() - rest));
    }
    EXPECT_LT(wobble, 1e-3f);
    EXPECT_NEAR(glm::length(Controller(m)->velocity()), 0, 0.01f);
}

TEST_F(Motor, PassesADoorwayEvenWhenAimedAtItsEdge) {
    Floor();
    // A 1 m gap in a wall at z = 4, between x = -0.5 and 0.5.
    Box("Left", {-5.5f, 1, 4}, {10, 2, 0.3f});
    Box("Right", {5.5f, 1, 4}, {10, 2, 0.3f});
    CharacterMotor* m = Walker({0.45f, 0, 0});
    m->inputMoveDirection = {0, 0, 1};
    Frames(120);
    EXPECT_GT(m->object().position().z, 6);
}

TEST_F(Motor, ControlOffKeepsGravityAndADisabledControllerHolds) {
    Floor();
    CharacterMotor* m = Walker({0, 3, 0});
    m->canControl = false;
    m->inputMoveDirection = {0, 0, 1};
    Frames(60);
    EXPECT_NEAR(m->object().position().y, 0, 0.02f);
    EXPECT_NEAR(m->object().position().z, 0, 1e-4f);
    EXPECT_TRUE(m->canControl == false);

    CharacterMotor* held = Walker({5, 3, 0}, "Held");
    Controller(held)->SetEnabled(false);
    held->inputMoveDirection = {0, 0, 1};
    Frames(30);
    EXPECT_EQ(held->object().position(), Vec3(5, 3, 0));
    // With the motor off, the controller reports no velocity.
    m->canControl = true;
    Frames(20);
    EXPECT_GT(glm::length(Controller(m)->velocity()), 1);
    m->SetEnabled(false);
    EXPECT_EQ(Controller(m)->velocity(), Vec3(0));
}

TEST_F(Motor, WritingThePositionTeleportsWithoutVelocity) {
    Floor();
    CharacterMotor* m = Walker({0, 0, 0});
    Frames(5);
    for (int i = 0; i < 5; ++i) {
        // Every frame, even into the air; never undone, no speed gained.
        m->object().SetPosition({10, 2, float(i)});
        Frames(1);
        EXPECT_NEAR(m->object().position().x, 10, 1e-5f);
        EXPECT_NEAR(m->object().position().z, float(i), 1e-5f);
        EXPECT_LT(glm::length(Vec3(Controller(m)->velocity().x, 0, Controller(m)->velocity().z)), 1e-3f);
    }
    // Writing the velocity stops it.
    m->movement.velocity = Vec3(0);
    Frames(1);
    EXPECT_GT(Controller(m)->velocity().y, -1);
}

TEST_F(Motor, RecoversFromStandingInTheGroundOrSharingASpotUnlessBothAreMembers) {
    Floor();
    CharacterMotor* sunk = Walker({0, -0.25f, 0}, "Sunk");
    // Enemy roots: team members pass through one another.
    CharacterMotor* a = Walker({5, 0, 0}, "A", Layers::kEnemyRoot);
    CharacterMotor* b = Walker({5, 0, 0}, "B", Layers::kEnemyRoot);
    CharacterMotor* c = Walker({-5, 0, 0}, "C");
    CharacterMotor* d = Walker({-5, 0, 0}, "D");
    Frames(20);
    EXPECT_NEAR(sunk->object().position().y, 0, 0.02f);
    EXPECT_TRUE(sunk->grounded);
    Vec3 gap = a->object().position() - b->object().position();
    EXPECT_GE(glm::length(Vec3(gap.x, 0, gap.z)), 0.79f);
    EXPECT_NEAR(a->object().position().y, 0, 0.02f);
    EXPECT_LT(glm::distance(c->object().position(), d->object().position()), 0.01f);
}

// Wedged between a fence and a cabinet's corner with a fallen body's head at
// its feet, the member's press down meets the head, steep, before the floor.
// That is no ledge walked off: taking the whole press back once flung it
// metres up, and over the fence.
TEST_F(Motor, AHeadAtTheFeetInATightCornerIsNoLedgeToStepOff) {
    Floor();
    Box("Fence", {0, 1.5f, -0.84f}, {4, 3, 0.16f});
    Box("Cabinet", {0, 0.85f, 0}, {1, 1.7f, 0.6f});
    const Vec3 feet(-0.82f, 0.008f, -0.414f);
    const float memberRadius = 0.35f;
    const Vec3 towardMember = glm::normalize(Vec3(0.71f, 0.33f, -0.62f));
    struct Case {
        float headRadius;
        float overlap;  // metres the head starts inside the member
    };
    const Case cases[] = {{0.12f, 0}, {0.12f, 0.02f}, {0.15f, 0}, {0.2f, 0}};
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "head " << c.headRadius << " m, overlap " << c.overlap << " m");
        Vec3 head = feet + Vec3(0, memberRadius, 0) - towardMember * (memberRadius + c.headRadius - c.overlap);
        Object* ball = Ball("Head", head, c.headRadius);
        CharacterMotor* m = Walker(feet, "Member" + std::to_string(index++));
        Controller(m)->radius = memberRadius;
        Controller(m)->center = {0, 0.9f, 0};
        float highest = 0;
        for (int i = 0; i < 30; ++i) {
            Frames(1, 0.025f);
            highest = std::max(highest, m->object().position().y);
        }
        EXPECT_LT(highest, 0.2f);  // a little onto the head at most
        EXPECT_LT(m->movement.velocity.y, 1);
        world().Destroy(m->GetObject());
        world().Destroy(ball);
        Frames(1);
    }
}

TEST_F(Motor, NeitherTriggersNorWhatItCarriesBlockIt) {
    Floor();
    Object* volume = Box("Volume", {0, 1, 3}, {4, 2, 1});
    volume->GetComponent<BoxCollider>()->isTrigger = true;
    CharacterMotor* m = Walker({0, 0, 0});
    Box("Gun", {0.3f, 1.2f, 0.5f}, {0.1f, 0.2f, 0.6f}, Layers::kItems, m->GetObject());
    m->inputMoveDirection = {0, 0, 1};
    Frames(100);
    EXPECT_GT(m->object().position().z, 6);
}

}  // namespace
