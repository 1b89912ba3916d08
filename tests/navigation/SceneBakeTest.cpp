// The bake at scene load, and repeatable runs.
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/scene/Object.h"
#include "tests/navigation/NavFixture.h"

#include <cstring>

using namespace eng;
using navtest::NavTest;

namespace {

class SceneBake : public NavTest {};

TEST_F(SceneBake, LoadingASceneBakesEverySectorAndPlacesItsAgents) {
    // The near ground spans x = -5 to 5, the far one 15 to 25, and the bridge 4 to 16, overlapping
    // each by 1 m. The tops are at y = 0. The far ground and the bridge sit under an inactive
    // parent.
    WriteResource("Scenes/Yard.yaml", R"(
- name: Ground
  layer: Level
  position: [0, -0.5, 0]
  LevelBox: {size: [10, 1, 10]}
- name: FarSector
  active: false
  children:
    - name: Ground
      position: [20, -0.5, 0]
      LevelBox: {size: [10, 1, 10]}
    - name: Bridge
      position: [10, -0.5, 0]
      LevelBox: {size: [12, 1, 2]}
- name: Guard
  position: [1, 0.8, 1]
  NavMeshAgent: {speed: 2}
)");
    ASSERT_TRUE(world().LoadSceneNow("Yard"));
    ASSERT_TRUE(NavMesh::IsBaked());
    auto* guard = world().Find("Guard")->GetComponent<NavMeshAgent>();
    EXPECT_TRUE(guard->isOnNavMesh());
    // The guard is written 0.8 m up, so standing near y = 0 shows it was put down on the mesh.
    EXPECT_NEAR(guard->object().position().y, 0, 0.06f);
    EXPECT_FLOAT_EQ(guard->speed, 2);
    NavPath path;
    // The goal lies on the inactive sector, so the path is Complete only if the bake took in the
    // far ground and the bridge.
    ASSERT_TRUE(NavMesh::CalculatePath(Vec3(0), Vec3(20, 0, 0), NavMesh::kAllAreas, path));
    EXPECT_EQ(path.status, NavPathStatus::Complete);
}

/// A bit-exact digest of every agent's position after a busy run.
uint64_t CrowdRunDigest(eng::World& world) {
    NavMesh::Bake(navtest::WallWithDoor());
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 12; ++i) {
        Object* o = world.CreateObject("agent" + std::to_string(i));
        // Even agents start on the left and odd ones on the right, each heading for the mirrored
        // point. Agent 0 goes from (-6, -8) to (6, 8) and agent 1 from (6, -7) to (-6, 7), so the
        // two streams meet.
        const float side = i % 2 ? 1.0f : -1.0f;
        o->SetPosition(Vec3(side * 6, 0, -8 + static_cast<float>(i)));
        agents.push_back(o->AddComponent<NavMeshAgent>());
        agents.back()->SetDestination(Vec3(-side * 6, 0, 8 - static_cast<float>(i)));
    }
    Object* crate = world.CreateObject("crate");
    crate->SetPosition(Vec3(-3, 1, 2));
    auto* obstacle = crate->AddComponent<NavMeshObstacle>();
    obstacle->carving = true;
    uint64_t digest = 1469598103934665603ull;
    for (int frame = 0; frame < 300; ++frame) {
        world.Frame(0.02f);
        // Stopping and resuming on fixed frames puts 50 frames of standing still into both runs at
        // the same point.
        if (frame == 100) agents[3]->Stop();
        if (frame == 150) agents[3]->Resume();
        for (NavMeshAgent* agent : agents) {
            const Vec3 p = agent->object().position();
            const float coordinates[] = {p.x, p.y, p.z};
            unsigned char bytes[sizeof coordinates];
            // Hashing the bytes catches differences that comparing floats would hide, such as 0
            // against -0.
            std::memcpy(bytes, coordinates, sizeof coordinates);
            // The multiplication wraps modulo 2^64, which is well defined for unsigned values. The
            // result depends on order, so agents must be visited in the same sequence.
            for (unsigned char b : bytes) digest = (digest ^ b) * 1099511628211ull;
        }
    }
    return digest;
}

TEST_F(SceneBake, TheSameRunGivesBitIdenticalPositions) {
    const uint64_t first = CrowdRunDigest(world());
    // Clears the first crowd, which would otherwise still be walking among the second.
    world().Reset();
    const uint64_t second = CrowdRunDigest(world());
    EXPECT_EQ(first, second);
}

}  // namespace
