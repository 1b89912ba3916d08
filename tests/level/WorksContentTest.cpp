// The shipped Works as the game loads it, with its first objective: what the
// route through it cannot see. Every spawn point, the objective's too, stands
// on the walkable mesh, and every doorway has a portal each way, apart and
// spanning the passage.
#include "engine/navigation/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/runtime/GameLoop.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"
#include "level/runtime/EnemySpawner.h"
#include "level/runtime/MidSectorPortal.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <cmath>
#include <functional>
#include <vector>

using namespace eng;
using namespace game;

namespace {

/// The refinery kit's doorway, metres; a member is about this wide.
constexpr float kDoorWidth = 2.4f;
constexpr float kMemberWidth = 0.6f;
/// How far a spawn point may stand off the mesh, metres.
constexpr float kOnMesh = 0.3f;

class WorksContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        LaunchSettings launch;
        launch.headless = true;
        launch.silent = true;
        launch.resources = "resources";
        launch.firstScene = "Works";
        ASSERT_TRUE(GameLoop::Start(launch));
        Prefab objective = Prefab::Load("Prefabs/Objectives/Works/OBJTHIEF");
        ASSERT_TRUE(objective);
        World::Get().Instantiate(*objective, Vec3(0), objective->localRotation());
    }
    void TearDown() override { GameLoop::Stop(); }

    /// Every object of the scene, inactive ones included.
    template <class C>
    static std::vector<C*> All() {
        std::vector<C*> found;
        std::function<void(Object&)> walk = [&](Object& o) {
            if (C* c = o.GetComponent<C>()) found.push_back(c);
            for (auto& child : o.children()) walk(*child);
        };
        for (auto& root : World::Get().roots()) walk(*root);
        return found;
    }
};

TEST_F(WorksContentTest, EverySpawnPointStandsOnTheWalkableMesh) {
    std::vector<EnemySpawner*> spawners = All<EnemySpawner>();
    EXPECT_GE(spawners.size(), 4u);  // the pump room's watchman and the bay's three guards
    for (EnemySpawner* spawner : spawners) {
        SCOPED_TRACE(spawner->object().Path());
        const Vec3 at = spawner->object().position();
        NavMeshHit hit;
        ASSERT_TRUE(NavMesh::SamplePosition(at, 2, hit));
        EXPECT_LT(glm::distance(hit.position, at), kOnMesh);
    }
}

TEST_F(WorksContentTest, EveryDoorwayHasAPortalEachWaySpanningIt) {
    std::vector<MidSectorPortal*> portals = All<MidSectorPortal>();
    ASSERT_EQ(portals.size() % 2, 0u);
    ASSERT_GE(portals.size(), 4u);  // two doorways
    for (MidSectorPortal* portal : portals) {
        SCOPED_TRACE(portal->object().Path());
        auto* box = portal->GetComponent<BoxCollider>();
        ASSERT_NE(box, nullptr);
        EXPECT_GE(std::max(box->size.x, box->size.z), kDoorWidth);
        // Its partner: the nearest portal that leads the other way.
        MidSectorPortal* partner = nullptr;
        float nearest = 1e9f;
        for (MidSectorPortal* other : portals) {
            const float d = glm::distance(other->object().position(), portal->object().position());
            if (other->nextSector != portal->nextSector && d < nearest) {
                partner = other;
                nearest = d;
            }
        }
        ASSERT_NE(partner, nullptr);
        EXPECT_GT(nearest, kMemberWidth);
        EXPECT_LT(nearest, kDoorWidth);  // both stand at the same doorway
    }
}

}  // namespace
