// The free walk of the shipped Works and Quarry as the game loads them: with
// a mission none of it shows and no search case is made (a case draws its
// contents as it is made, which would move the draws a seeded mission
// replays); without one the cases are out as soon as the leader stands in
// the level, every roaming spawn point stands on the walkable mesh, and each
// road ends on walkable floor of the other level, in the sector it names.
#include "engine/navigation/NavMesh.h"
#include "engine/runtime/GameLoop.h"
#include "engine/scene/World.h"
#include "hub/terminal/VantarsShelterMenu.h"
#include "level/runtime/EnemySpawner.h"
#include "level/runtime/SceneParams.h"
#include "missions/actions/PartSource.h"
#include "missions/flow/LevelChangeTrigger.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <functional>
#include <string>
#include <vector>

using namespace eng;
using namespace game;

namespace {

constexpr float kFrame = 0.02f;  // seconds
constexpr int kSettleFrames = 10;
/// How far a spawn point or a road's end may stand off the mesh, metres.
constexpr float kOnMesh = 0.3f;

struct Level {
    const char* scene;
    const char* objective;
};
const std::vector<Level> kLevels{{"Works", "OBJTHIEF"}, {"Works", "OBJCHARGE"}, {"Quarry", "OBJGIANT"}};

/// Every component of a kind under an object, inactive ones included.
template <class C>
std::vector<C*> Below(Object& root) {
    std::vector<C*> found;
    std::function<void(Object&)> walk = [&](Object& o) {
        if (C* c = o.GetComponent<C>()) found.push_back(c);
        for (auto& child : o.children()) walk(*child);
    };
    walk(root);
    return found;
}

class FreeWalkContentTest : public ::testing::Test {
protected:
    void TearDown() override {
        GameLoop::Stop();
        VantarsShelterMenu::currentObjectiveName = std::string();
    }

    /// The scene as the terminal starts it, a few frames in.
    Object& Start(const std::string& scene, const std::string& objective) {
        GameLoop::Stop();
        VantarsShelterMenu::currentObjectiveName = objective;
        LaunchSettings launch;
        launch.headless = true;
        launch.silent = true;
        launch.resources = "resources";
        launch.firstScene = scene;
        EXPECT_TRUE(GameLoop::Start(launch));
        for (int i = 0; i < kSettleFrames; ++i) GameLoop::Step(kFrame);
        Object* freeWalk = World::Get().Find("/FreeWalk");
        EXPECT_NE(freeWalk, nullptr) << scene;
        return *freeWalk;
    }

    static void ExpectOnMesh(const Vec3& at) {
        NavMeshHit hit;
        ASSERT_TRUE(NavMesh::SamplePosition(at, 2, hit));
        EXPECT_LT(glm::distance(hit.position, at), kOnMesh);
    }
};

TEST_F(FreeWalkContentTest, AMissionShowsNoneOfItAndMakesNoSearchCase) {
    for (const Level& level : kLevels) {
        SCOPED_TRACE(std::string(level.scene) + " with " + level.objective);
        Object& freeWalk = Start(level.scene, level.objective);
        EXPECT_FALSE(freeWalk.activeInHierarchy());
        const auto cases = Below<PartSource>(freeWalk);
        EXPECT_FALSE(cases.empty());
        for (PartSource* crate : cases) EXPECT_EQ(crate->cac, Vec3(0)) << crate->object().Path();
    }
}

TEST_F(FreeWalkContentTest, WithoutAMissionTheCasesAreOutAndTheRaidersComeFromTheMesh) {
    for (const char* scene : {"Works", "Quarry"}) {
        SCOPED_TRACE(scene);
        Object& freeWalk = Start(scene, "");
        EXPECT_TRUE(freeWalk.activeInHierarchy());
        for (PartSource* crate : Below<PartSource>(freeWalk)) {
            SCOPED_TRACE(crate->object().Path());
            EXPECT_TRUE(crate->object().activeInHierarchy());
            EXPECT_GT(crate->cac.x, 0);  // every case holds something
        }
        const auto spawners = Below<EnemySpawner>(freeWalk);
        EXPECT_GE(spawners.size(), 3u);
        for (EnemySpawner* spawner : spawners) {
            SCOPED_TRACE(spawner->object().Path());
            ExpectOnMesh(spawner->object().position());
        }
    }
}

TEST_F(FreeWalkContentTest, EachRoadEndsOnWalkableFloorOfTheOtherLevel) {
    for (const char* scene : {"Works", "Quarry"}) {
        SCOPED_TRACE(scene);
        const auto roads = Below<LevelChangeTrigger>(Start(scene, ""));
        ASSERT_EQ(roads.size(), 1u);
        const std::string other = roads.front()->levelName;
        const Vec3 arrival = roads.front()->newPosition;
        const int sector = roads.front()->sectorId;
        EXPECT_NE(arrival, Vec3(0));  // zero would leave the team where the scene puts it

        Start(other, "");
        EXPECT_EQ(World::Get().activeSceneName(), other);
        ExpectOnMesh(arrival);
        auto* parameters = World::Get().FindObjectOfType<SceneParams>();
        ASSERT_NE(parameters, nullptr);
        EXPECT_LT(sector, static_cast<int>(parameters->sectorModules.size()));
    }
}

}  // namespace
