// Agents: placement, walking, turning, stopping, warping, direct moves,
// disabled agents and bad input.
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Object.h"
#include "tests/navigation/NavFixture.h"

using namespace eng;
using navtest::NavTest;

namespace {

// Tolerance in metres for the height of a placed agent, since the baked surface may sit slightly
// off the real floor at y = 0.
constexpr float kSurface = 0.06f;

class Agents : public NavTest {
protected:
    float Yaw(NavMeshAgent* agent) { return math::EulerAngles(agent->object().rotation()).y; }
    // Leaves height out, so the offset of the baked surface does not count towards the distance.
    float FlatDistance(Vec3 a, Vec3 b) { return glm::length(Vec2(a.x - b.x, a.z - b.z)); }
};

TEST_F(Agents, EnablingSnapsFromUpToOneAndAHalfMetres) {
    Bake(navtest::Floor());
    NavMeshAgent* near = MakeAgent("near", Vec3(2, 1.2f, 3));
    EXPECT_TRUE(near->isOnNavMesh());
    EXPECT_NEAR(near->object().position().y, 0, kSurface);
    EXPECT_NEAR(near->object().position().x, 2, 1e-4);

    // Too far off: it stays where it is, and nothing it is asked breaks.
    NavMeshAgent* far = MakeAgent("far", Vec3(2, 3, 3));
    // An agent that is not on the mesh refuses a destination and ignores moves, so its position
    // can be compared exactly: nothing may have written to it.
    EXPECT_FALSE(far->isOnNavMesh());
    EXPECT_FALSE(far->SetDestination(Vec3(5, 0, 5)));
    far->Move(Vec3(1, 0, 0));
    far->Stop();
    far->Resume();
    Frames(10);
    EXPECT_EQ(far->object().position(), Vec3(2, 3, 3));
    EXPECT_EQ(far->velocity(), Vec3(0));
    EXPECT_EQ(far->remainingDistance(), 0);

    // Put back within reach by code, it joins the mesh.
    far->object().SetPosition(Vec3(2, 0.5f, 3));
    // Moving the object does not place the agent at once; the next frame does, as 0.5 m is within
    // reach.
    Frames(1);
    EXPECT_TRUE(far->isOnNavMesh());
}

TEST_F(Agents, AgentsMadeBeforeTheBakeArePlacedByIt) {
    NavMeshAgent* agent = MakeAgent("early", Vec3(1, 1, 1));
    EXPECT_FALSE(agent->isOnNavMesh());
    // The bake itself places agents that are already waiting: no frame runs between it and the
    // checks.
    Bake(navtest::Floor());
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_NEAR(agent->object().position().y, 0, kSurface);
}

TEST_F(Agents, WalkAcceleratingToTheDestinationAndReportTheirRealVelocity) {
    Bake(navtest::WallWithDoor());
    NavMeshAgent* agent = MakeAgent("walker", Vec3(-5, 0, -5));
    agent->speed = 3;
    agent->acceleration = 6;
    ASSERT_TRUE(agent->SetDestination(Vec3(5, 0, -5)));
    EXPECT_TRUE(agent->hasPath());
    EXPECT_FALSE(agent->pathPending());
    EXPECT_EQ(agent->pathStatus(), NavPathStatus::Complete);
    const float total = agent->remainingDistance();
    // The straight line is 10 m but crosses the wall. By way of the door's near edge at z = 5 each
    // half is about 11.2 m, 22.4 m in all.
    EXPECT_GT(total, 20);

    Vec3 before = agent->object().position();
    Frames(5);  // 0.1 s at 6 m/s² reaches 0.6 m/s at most
    EXPECT_LE(glm::length(agent->velocity()), 0.6f + 1e-3f);
    EXPECT_GT(glm::length(agent->velocity()), 0.3f);
    float peak = 0;
    // 60 frames are 1.2 s, while 3 m/s at 6 m/s² takes 0.5 s to reach, so the peak falls well
    // inside the loop.
    for (int i = 0; i < 60; ++i) {
        before = agent->object().position();
        world().Frame(0.02f);
        const Vec3 moved = agent->object().position() - before;
        // The reported velocity has to be the distance really covered in the frame, not the speed
        // the agent would like to have.
        EXPECT_NEAR(glm::length(agent->velocity() * 0.02f - moved), 0, 1e-4);
        peak = std::max(peak, glm::length(agent->velocity()));
    }
    EXPECT_NEAR(peak, 3, 0.05f);
    // About 3.15 m have been covered by now: 0.75 m while speeding up for 0.5 s, then 0.8 s at 3
    // m/s.
    EXPECT_LT(agent->remainingDistance(), total - 3);
    EXPECT_GT(glm::length(agent->desiredVelocity()), 2.5f);

    // Arrival shows as the path being dropped; the tests here use that as their signal for the end
    // of a walk.
    ASSERT_TRUE(RunUntil([&] { return !agent->hasPath(); }, 1000));
    EXPECT_LT(FlatDistance(agent->object().position(), Vec3(5, 0, -5)), 0.1f);
    // The path may end while the agent is still slowing down, so it gets 0.6 s to come to rest.
    Frames(30);
    EXPECT_LT(glm::length(agent->velocity()), 1e-3f);
}

TEST_F(Agents, StopAtTheirStoppingDistance) {
    Bake(navtest::Floor());
    NavMeshAgent* agent = MakeAgent("careful", Vec3(-6, 0, 0));
    agent->stoppingDistance = 2;
    agent->SetDestination(Vec3(6, 0, 0));
    ASSERT_TRUE(RunUntil([&] { return !agent->hasPath(); }, 1000));
    Frames(50);
    // The goal is at x = 6 and the agent stops 2 m short of it.
    EXPECT_NEAR(agent->object().position().x, 4, 0.2f);
}

TEST_F(Agents, TurnTowardTheirMotionButKeepCodesYawWhileStanding) {
    Bake(navtest::Floor());
    NavMeshAgent* agent = MakeAgent("turner", Vec3(0));
    agent->angularSpeed = 360;
    agent->object().SetRotation(math::Euler(0, 123, 0));
    // No destination is set yet, so these frames must leave the yaw written by code alone.
    Frames(10);
    EXPECT_NEAR(Yaw(agent), 123, 1e-3);

    agent->SetDestination(Vec3(6, 0, 0));  // along +x: yaw 90
    // 0.8 s at 360 degrees per second allows 288 degrees, far more than the 33 needed from 123 to
    // 90.
    Frames(40);
    EXPECT_NEAR(Yaw(agent), 90, 1);

    NavMeshAgent* fixed = MakeAgent("fixed", Vec3(0, 0, 5));
    fixed->updateRotation = false;
    fixed->object().SetRotation(math::Euler(0, 200, 0));
    fixed->SetDestination(Vec3(6, 0, 5));
    Frames(40);
    // Comparing with 200 relies on EulerAngles reporting yaw as 200 and not as -160.
    EXPECT_NEAR(Yaw(fixed), 200, 1e-3);
    EXPECT_GT(fixed->object().position().x, 2);
}

TEST_F(Agents, StopHaltsAndKeepsThePathUntilResumedOrGivenAComputedPath) {
    Bake(navtest::Floor());
    NavMeshAgent* agent = MakeAgent("stopper", Vec3(-8, 0, 0));
    agent->SetDestination(Vec3(8, 0, 0));
    Frames(30);
    agent->Stop();
    EXPECT_TRUE(agent->isStopped());
    // One frame is enough: a stop takes effect at once and does not brake at the agent's
    // acceleration.
    Frames(1);
    const Vec3 held = agent->object().position();
    EXPECT_LT(glm::length(agent->velocity()), 1e-3f);
    EXPECT_EQ(agent->desiredVelocity(), Vec3(0));

    // A new destination is kept, but does not lift the stop.
    agent->SetDestination(Vec3(8, 0, 4));
    Frames(30);
    // Compared exactly, as a stopped agent must not drift at all over these frames.
    EXPECT_EQ(agent->object().position(), held);
    EXPECT_TRUE(agent->hasPath());
    EXPECT_TRUE(agent->isStopped());
    // The new goal and its path are already in place during the stop, so Resume has something to
    // follow straight away.
    EXPECT_NEAR(agent->destination().z, 4, 1e-3);
    EXPECT_GT(agent->remainingDistance(), 5);

    agent->Resume();
    Frames(20);
    EXPECT_GT(FlatDistance(agent->object().position(), held), 0.5f);

    // A computed path lifts a stop; so does switching the agent off and on.
    agent->Stop();
    NavPath path;
    // The path starts where the agent stands now, because it has walked on since the test began.
    ASSERT_TRUE(NavMesh::CalculatePath(agent->object().position(), Vec3(0, 0, -8), NavMesh::kAllAreas, path));
    EXPECT_TRUE(agent->SetPath(path));
    EXPECT_FALSE(agent->isStopped());
    agent->Stop();
    agent->SetEnabled(false);
    // The stop is a state of the enabled agent and does not survive being switched off.
    agent->SetEnabled(true);
    EXPECT_FALSE(agent->isStopped());
}

/// How many frames an agent needs to come within 5 cm of x = 8 when `each`
/// runs every frame (its first call sets the destination).
template <class Each>
int FramesToArrive(NavMeshAgent* agent, Each each) {
    // Counts by position and not by hasPath, which is still false before the first call of `each`
    // and may be renewed by every later one. A result of 1000 means the agent never arrived.
    int frames = 0;
    for (; frames < 1000 && agent->object().position().x < 7.95f; ++frames) {
        each();
        eng::World::Get().Frame(0.02f);
    }
    return frames;
}

TEST_F(Agents, RepeatingTheSameDestinationOrPathEveryFrameNeitherStallsNorRestarts) {
    Bake(navtest::Floor());
    NavMeshAgent* once = MakeAgent("once", Vec3(-8, 0, -6));
    once->SetDestination(Vec3(8, 0, -6));
    const int reference = FramesToArrive(once, [] {});
    // The lower bound shows that the agent really walked: 16 m in 200 frames, or 4 s, would take
    // an average of 4 m/s.
    EXPECT_GT(reference, 200);
    ASSERT_LT(reference, 1000);

    // The three agents use lanes 6 m apart (z = -6, 0 and 6), so that avoiding one another does
    // not disturb the counts.
    NavMeshAgent* again = MakeAgent("again", Vec3(-8, 0, 0));
    EXPECT_NEAR(FramesToArrive(again, [&] { again->SetDestination(Vec3(8, 0, 0)); }), reference, 2);

    NavPath path;
    ASSERT_TRUE(NavMesh::CalculatePath(Vec3(-8, 0, 6), Vec3(8, 0, 6), NavMesh::kAllAreas, path));
    NavMeshAgent* pathed = MakeAgent("pathed", Vec3(-8, 0, 6));
    // The path still begins at x = -8 while the agent is further along. Assigning it again must
    // carry on from the current place and not lead back to the first corner.
    EXPECT_NEAR(FramesToArrive(pathed, [&] { pathed->SetPath(path); }), reference, 2);
}

TEST_F(Agents, FollowAPathAssignedLaterAndStandOnAnEmptyOne) {
    Bake(navtest::WallWithDoor());
    NavMeshAgent* agent = MakeAgent("late", Vec3(-5, 0, -5));
    NavPath path;
    ASSERT_TRUE(NavMesh::CalculatePath(Vec3(-5, 0, -5), Vec3(5, 0, -5), NavMesh::kAllAreas, path));
    // A computed path holds no clock: waiting before it is assigned must make no difference to the
    // walk.
    Frames(100);  // two seconds pass
    ASSERT_TRUE(agent->SetPath(path));
    ASSERT_TRUE(RunUntil([&] { return !agent->hasPath(); }, 1500));
    EXPECT_LT(FlatDistance(agent->object().position(), Vec3(5, 0, -5)), 0.1f);

    agent->SetDestination(Vec3(5, 0, 5));
    Frames(10);
    // Assigning an empty path reports failure but still replaces the current one, so the agent
    // halts instead of finishing its old route.
    path.Clear();
    EXPECT_FALSE(agent->SetPath(path));
    EXPECT_FALSE(agent->hasPath());
    Frames(30);
    EXPECT_LT(glm::length(agent->velocity()), 1e-3f);
}

TEST_F(Agents, StopAtTheEndOfThePartialPathToAnUnreachableGoal) {
    Bake(navtest::TwoRooms());
    NavMeshAgent* agent = MakeAgent("stuck", Vec3(-6, 0, 0));
    // An unreachable goal is still accepted; only the path status tells that the route ends early.
    ASSERT_TRUE(agent->SetDestination(Vec3(6, 0, 0)));
    EXPECT_EQ(agent->pathStatus(), NavPathStatus::Partial);
    ASSERT_TRUE(RunUntil([&] { return !agent->hasPath(); }, 500));
    // The first room ends at x = -2, and the mesh keeps back from that edge.
    EXPECT_NEAR(agent->object().position().x, -2.4f, 0.2f);
}

TEST_F(Agents, WarpsAndCodeWritesTeleportTheAgent) {
    Bake(navtest::WallWithDoor());
    NavMeshAgent* agent = MakeAgent("jumper", Vec3(-5, 0, -5));
    agent->SetDestination(Vec3(-5, 0, 5));
    Frames(10);

    EXPECT_TRUE(agent->Warp(Vec3(5, 1, -5)));
    // The warp target was 1 m up, and the agent is set down on the mesh without a frame having
    // run.
    EXPECT_NEAR(agent->object().position().y, 0, kSurface);
    EXPECT_NEAR(agent->object().position().x, 5, 1e-3);
    // It keeps its destination, now behind the wall, and goes through the door.
    EXPECT_TRUE(agent->hasPath());
    // From (5, -5) the way leads to the door at z = 5 and on to x = -5, about 11.2 + 5 = 16 m.
    EXPECT_GT(agent->remainingDistance(), 10);

    // A position written under the agent is a warp too, however far.
    agent->object().SetPosition(Vec3(-8, 0.3f, -8));
    Frames(1);
    // The frame that picks up the written position may also take a first step towards the goal,
    // hence the looser tolerance.
    EXPECT_LT(FlatDistance(agent->object().position(), Vec3(-8, 0, -8)), 0.2f);
    EXPECT_NEAR(agent->object().position().y, 0, kSurface);
    ASSERT_TRUE(RunUntil([&] { return !agent->hasPath(); }, 1000));
    EXPECT_LT(FlatDistance(agent->object().position(), Vec3(-5, 0, 5)), 0.1f);
}

TEST_F(Agents, DirectMovesSlideAlongTheMeshAlsoWhileStopped) {
    Bake(navtest::WallWithDoor());
    NavMeshAgent* agent = MakeAgent("slider", Vec3(-2, 0, -5));
    agent->Stop();
    agent->Move(Vec3(1, 0, 0.5f));
    // Move acts at once, without a frame, and is not held back by the stop.
    EXPECT_NEAR(agent->object().position().x, -1, 1e-3);
    EXPECT_NEAR(agent->object().position().z, -4.5f, 1e-3);
    // Into the wall: it stops at the mesh edge and keeps the sideways part.
    agent->Move(Vec3(3, 0, 0.5f));
    // The wall's face is at x = -0.2, and the mesh ends before it by about an agent's radius, so
    // -0.4 must not be reached.
    EXPECT_LT(agent->object().position().x, -0.4f);
    EXPECT_NEAR(agent->object().position().z, -4, 0.1f);
    // Simulated frames must not push the agent on through the wall after the direct move.
    Frames(5);
    EXPECT_LT(agent->object().position().x, -0.4f);
}

TEST_F(Agents, DisabledAgentsLeaveTheirObjectAloneButStillWarpAndTakeASpeed) {
    Bake(navtest::Floor());
    NavMeshAgent* agent = MakeAgent("off", Vec3(0));
    agent->SetDestination(Vec3(8, 0, 0));
    Frames(20);
    agent->SetEnabled(false);
    EXPECT_FALSE(agent->enabled());
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->velocity(), Vec3(0));

    agent->object().SetPosition(Vec3(3, 2.5f, 3));  // far above the floor: left alone
    EXPECT_FALSE(agent->SetDestination(Vec3(-8, 0, 0)));
    agent->Move(Vec3(1, 0, 0));
    agent->Stop();
    // A stop asked of a disabled agent is not remembered, so it would not hold the agent back once
    // enabled.
    EXPECT_FALSE(agent->isStopped());
    Frames(20);
    EXPECT_EQ(agent->object().position(), Vec3(3, 2.5f, 3));

    agent->speed = 1;
    // Warp works while disabled and snaps to the mesh, so the agent is back within reach when it
    // is enabled below.
    EXPECT_TRUE(agent->Warp(Vec3(-3, 1, -3)));
    EXPECT_NEAR(agent->object().position().y, 0, kSurface);

    agent->SetEnabled(true);
    agent->SetDestination(Vec3(5, 0, -3));
    Frames(60);
    // The speed written while disabled has to reach the simulation on enabling. After 1.2 s at 1
    // m/s the 8 m walk is far from over, so this is the cruising speed.
    EXPECT_NEAR(glm::length(agent->velocity()), 1, 0.02f);
}

TEST_F(Agents, WithoutPositionUpdatesOnlyTheSimulationMoves) {
    Bake(navtest::Floor());
    NavMeshAgent* agent = MakeAgent("ghost", Vec3(0));
    agent->updatePosition = false;
    agent->SetDestination(Vec3(6, 0, 0));
    // Read after placement, because joining the mesh may already have shifted the object slightly.
    const Vec3 placed = agent->object().position();
    Frames(30);
    EXPECT_EQ(agent->object().position(), placed);
    // The simulated position runs ahead of the object; code that moves the object itself reads it
    // from here.
    EXPECT_GT(agent->nextPosition().x, 1);
    EXPECT_GT(agent->velocity().x, 1);
}

TEST_F(Agents, CopiesOfALiveAgentWalkOnTheirOwn) {
    Bake(navtest::Floor());
    NavMeshAgent* original = MakeAgent("original", Vec3(-5, 0, 0));
    original->SetDestination(Vec3(5, 0, 0));
    Frames(10);
    Object* copy = world().Instantiate(original->object(), Vec3(-5, 0, 5), math::kIdentityRotation);
    auto* twin = copy->GetComponent<NavMeshAgent>();
    EXPECT_TRUE(twin->isOnNavMesh());
    // The copy is on the mesh right away but does not inherit the original's path.
    EXPECT_FALSE(twin->hasPath());
    twin->SetDestination(Vec3(-5, 0, -8));
    Frames(60);
    EXPECT_GT(original->object().position().x, -1);
    EXPECT_LT(twin->object().position().z, 2);
    // The twin walks straight down its own line at x = -5 while the original heads along x, so the
    // two do not share a target.
    EXPECT_NEAR(twin->object().position().x, -5, 0.3f);
}

TEST_F(Agents, AvoidEachOtherHeadOn) {
    Bake(navtest::Floor());
    NavMeshAgent* a = MakeAgent("a", Vec3(-6, 0, 0));
    NavMeshAgent* b = MakeAgent("b", Vec3(6, 0, 0.05f));
    a->SetDestination(Vec3(6, 0, 0));
    b->SetDestination(Vec3(-6, 0, 0));
    // Starts above any distance possible on the floor, whose diagonal is about 28 m.
    float closest = 100;
    ASSERT_TRUE(RunUntil(
        [&] {
            // Sampled inside the condition, which RunUntil checks before every frame, so a close
            // pass in mid-walk is caught too.
            closest = std::min(closest, FlatDistance(a->object().position(), b->object().position()));
            return !a->hasPath() && !b->hasPath();
        },
        1500));
    // Touching is allowed, and so is an overlap of up to 5 cm.
    EXPECT_GT(closest, a->radius + b->radius - 0.05f);
    EXPECT_LT(FlatDistance(a->object().position(), Vec3(6, 0, 0)), 0.3f);
}

TEST_F(Agents, PositionsThatAreNotNumbersAreRefusedAndLogged) {
    Bake(navtest::Floor());
    expectErrors = true;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    NavMeshAgent* agent = MakeAgent("bad", Vec3(0));
    NavMeshAgent* other = MakeAgent("good", Vec3(0, 0, 4));
    other->SetDestination(Vec3(6, 0, 4));
    EXPECT_FALSE(agent->SetDestination(Vec3(nan, 0, 0)));
    EXPECT_FALSE(agent->Warp(Vec3(0, nan, 0)));
    agent->Move(Vec3(0, 0, nan));
    // Each of the three refused calls logs exactly one error.
    EXPECT_EQ(errors.size(), 3u);
    agent->object().SetPosition(Vec3(nan, 0, 0));
    Frames(30);
    // SetPosition belongs to the object, so the bad value is noticed when frames run; how many
    // more errors that logs is left open.
    EXPECT_GE(errors.size(), 4u);
    EXPECT_TRUE(ErrorMentions("/bad"));
    // The crowd never saw it: the others walk on.
    EXPECT_TRUE(std::isfinite(other->object().position().x));
    EXPECT_GT(other->object().position().x, 1);
}

}  // namespace
