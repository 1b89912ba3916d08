// Carving obstacles: holes that appear in the motor phase, go at once when
// switched off, survive a full request queue and follow a moved obstacle.
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/scene/Object.h"
#include "tests/navigation/NavFixture.h"

using namespace eng;
using navtest::NavTest;

namespace {

class Obstacles : public NavTest {
protected:
    // The size is the full extent and the box is centred on its position, so a box 2 m tall placed
    // at y = 1 stands on a floor at y = 0. No hole exists yet on return; a frame has to run first.
    NavMeshObstacle* MakeBox(Vec3 position, Vec3 size) {
        Object* object = world().CreateObject("box");
        object->SetPosition(position);
        auto* obstacle = object->AddComponent<NavMeshObstacle>();
        obstacle->size = size;
        obstacle->carving = true;
        return obstacle;
    }
    // Crosses x = 0 at z = 6, where the plug stands in the first test. The status tells an open
    // door (Complete) from a blocked one (Partial), so the call's own result is not looked at.
    NavPathStatus ThroughTheDoor() {
        NavPath path;
        NavMesh::CalculatePath(Vec3(-5, 0, 6), Vec3(5, 0, 6), NavMesh::kAllAreas, path);
        return path.status;
    }
    // True when there is mesh within 0.2 m of the point, not just exactly at it. A point meant to
    // be in a hole must therefore lie more than 0.2 m from its edge.
    bool MeshAt(Vec3 point) {
        NavMeshHit hit;
        return NavMesh::SamplePosition(point, 0.2f, hit);
    }
};

// One way to switch an obstacle off. The label becomes part of the test's name, so it may hold
// letters, digits and underscores but no spaces; the action is a plain function pointer, so its
// lambda cannot capture.
struct SwitchOff {
    const char* how;
    void (*apply)(NavMeshObstacle*);
};

class HolesGoAtOnce : public Obstacles, public ::testing::WithParamInterface<SwitchOff> {};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of its type; failures
// then show the label instead of raw bytes.
void PrintTo(const SwitchOff& s, std::ostream* os) { *os << s.how; }

TEST_P(HolesGoAtOnce, WithinTheCallThatSwitchesTheObstacleOff) {
    Bake(navtest::WallWithDoor());
    // Covers z = 4.8 to 7.2 and x = -0.5 to 0.5.
    NavMeshObstacle* plug = MakeBox(Vec3(0, 1, 6), Vec3(1, 2, 2.4f));
    EXPECT_EQ(ThroughTheDoor(), NavPathStatus::Complete);  // holes are cut in the motor phase
    Frames(1);
    EXPECT_TRUE(plug->isCarved());
    EXPECT_EQ(ThroughTheDoor(), NavPathStatus::Partial);
    GetParam().apply(plug);
    // No frame runs between the switch and this path, so the hole has to be lifted inside the call
    // itself.
    EXPECT_EQ(ThroughTheDoor(), NavPathStatus::Complete);
    EXPECT_FALSE(plug->isCarved());
    // Further frames would expose a late carve that shuts the door again.
    Frames(3);
    EXPECT_EQ(ThroughTheDoor(), NavPathStatus::Complete);
}

INSTANTIATE_TEST_SUITE_P(Ways, HolesGoAtOnce,
                         ::testing::Values(SwitchOff{"disabled", [](NavMeshObstacle* o) { o->SetEnabled(false); }},
                                           SwitchOff{"carving_off", [](NavMeshObstacle* o) { o->carving = false; }},
                                           SwitchOff{"deactivated",
                                                     [](NavMeshObstacle* o) { o->object().SetActive(false); }}),
                         [](const auto& info) { return std::string(info.param.how); });

TEST_F(Obstacles, HandOverFromObstacleToAgentLeavesTheCharacterInPlace) {
    Bake(navtest::Floor());
    Object* member = world().CreateObject("member");
    member->SetPosition(Vec3(2, 0, 3));
    auto* agent = member->AddComponent<NavMeshAgent>();
    agent->SetEnabled(false);
    auto* obstacle = member->AddComponent<NavMeshObstacle>();
    obstacle->shape = NavObstacleShape::Capsule;
    obstacle->radius = 0.4f;
    // The object's origin is at its feet, so the capsule is raised to stand on the floor.
    obstacle->center = Vec3(0, 1, 0);
    obstacle->carving = true;
    Frames(1);
    ASSERT_TRUE(obstacle->isCarved());
    EXPECT_FALSE(MeshAt(Vec3(2, 0, 3)));

    // The obstacle goes first: its hole closes within the call, and the agent then finds mesh
    // under its feet. In the other order the agent would start over a hole.
    obstacle->SetEnabled(false);
    agent->SetEnabled(true);
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_NEAR(member->position().x, 2, 1e-3);
    EXPECT_NEAR(member->position().z, 3, 1e-3);
}

TEST_F(Obstacles, ManyAtOnceOutgrowTheRequestQueueAndStillCarveAndLift) {
    Bake(navtest::Floor());
    std::vector<NavMeshObstacle*> posts;
    // Ten columns by ten rows, 2 m apart from -9 to 9. Post 37 is column 7 of row 3, at x = 5, z =
    // -3.
    for (int i = 0; i < 100; ++i) {
        // NOLINTNEXTLINE(bugprone-integer-division): laid out in whole rows
        const Vec3 at(-9 + static_cast<float>(i % 10) * 2, 1, -9 + static_cast<float>(i / 10) * 2);
        posts.push_back(MakeBox(at, Vec3(0.3f, 2, 0.3f)));
    }
    Frames(1);
    for (NavMeshObstacle* post : posts) {
        EXPECT_TRUE(post->isCarved());
        // A post's face is 0.15 m from its centre, less than the 0.2 m searched, so finding no
        // mesh takes a hole wider than the post.
        EXPECT_FALSE(MeshAt(post->object().position() - Vec3(0, 1, 0)));
    }
    // The posts are switched off together and checked without a frame between, so the lifting has
    // to cope with the full load too.
    for (NavMeshObstacle* post : posts) post->SetEnabled(false);
    for (NavMeshObstacle* post : posts) EXPECT_TRUE(MeshAt(post->object().position() - Vec3(0, 1, 0)));
}

TEST_F(Obstacles, AMovedObstacleCarvesAgainOnceItStandsStill) {
    Bake(navtest::Floor());
    NavMeshObstacle* crate = MakeBox(Vec3(-4, 1, 0), Vec3(1, 2, 1));
    Frames(1);
    EXPECT_FALSE(MeshAt(Vec3(-4, 0, 0)));
    crate->object().SetPosition(Vec3(4, 1, 0));
    // One frame after the move the old hole is gone and the new one is not yet cut, so both spots
    // have mesh.
    Frames(1);
    EXPECT_FALSE(crate->isCarved());
    EXPECT_TRUE(MeshAt(Vec3(-4, 0, 0)));
    EXPECT_TRUE(MeshAt(Vec3(4, 0, 0)));
    Frames(30);  // 0.6 s standing still
    EXPECT_TRUE(crate->isCarved());
    EXPECT_FALSE(MeshAt(Vec3(4, 0, 0)));
}

TEST_F(Obstacles, TurnedBoxesCarveTheirOwnShape) {
    Bake(navtest::Floor());
    NavMeshObstacle* beam = MakeBox(Vec3(0, 1, 0), Vec3(8, 2, 0.5f));
    // Turned before the first frame, so the first carve already uses the rotation. Unturned, the
    // beam would cover x = 3 and leave z = 3 free, failing both checks.
    beam->object().SetRotation(math::Euler(0, 90, 0));  // the long side now runs along z
    Frames(1);
    EXPECT_FALSE(MeshAt(Vec3(0, 0, 3)));
    EXPECT_TRUE(MeshAt(Vec3(3, 0, 0)));
}

TEST_F(Obstacles, AgentsWalkAroundACarvedBlock) {
    Bake(navtest::Floor());
    MakeBox(Vec3(0, 1, 0), Vec3(2, 2, 6));
    Frames(1);
    NavMeshAgent* agent = MakeAgent("walker", Vec3(-5, 0, 0));
    agent->SetDestination(Vec3(5, 0, 0));
    ASSERT_TRUE(RunUntil(
        [&] {
            // The predicate also checks the route on each call: the block spans x = -1 to 1 and z
            // = -3 to 3, right across the straight line to the goal.
            const Vec3 p = agent->object().position();
            EXPECT_FALSE(std::abs(p.x) < 1 && std::abs(p.z) < 3) << p.x << ", " << p.z;
            return !agent->hasPath();
        },
        1500));
    // Having no path also ends the run, so this tells arrival from giving up early.
    EXPECT_NEAR(agent->object().position().x, 5, 0.1f);
}

}  // namespace
