// Spawn points and the level's enemy pool: where an enemy appears when the
// camera would see it, how dead enemies are reused before new ones are made,
// and the auto-spawn gate.
#include "enemies/base/ProtoEnemy.h"
#include "enemies/damage/MainDamageReciever.h"
#include "engine/graphics/Camera.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/World.h"
#include "level/runtime/EnemySpawner.h"
#include "level/runtime/LevelControl.h"
#include "tests/level/LevelFixture.h"

#include <glm/geometric.hpp>

#include <algorithm>

using namespace eng;
using namespace game;

namespace {

/// A level controller that keeps out of the way: no team, no objective.
class QuietLevel : public LevelControl {
public:
    // Neither override calls the base, so LevelControl's own work at creation and start is
    // skipped. Shared state that the tests need, such as playerCamera, has to be set by hand in
    // SetUp.
    void OnCreate() override {}
    void OnStart() override {}
};

/// Stands in for an enemy's brain: counts the messages the pool sends.
class CountingBrain : public ProtoEnemy {
public:
    // Each of these methods is also listed as a MESSAGE below. A rename here must be made there
    // too, or the pool's messages no longer reach the counters.
    void MainRevive() { ++revives; }
    void makeInstantAttack(bool attack) { startedAttacking = attack ? 1 : 0; }
    void makeEnemyWait() { waiting = true; }
    void KillMain() { ++kills; }
    int revives = 0;
    int kills = 0;
    // Three states: -1 while no message has come, 0 after one that said false, 1 after one that
    // said true.
    int startedAttacking = -1;
    bool waiting = false;
};

}  // namespace

COMPONENT(QuietLevel, LevelControl) {}
// The prefab text in SetUp names this class as a key, so it has to be registered before a template
// can carry it.
COMPONENT(CountingBrain, ProtoEnemy) {
    MESSAGE(MainRevive);
    MESSAGE(makeInstantAttack);
    MESSAGE(makeEnemyWait);
    MESSAGE(KillMain);
}

namespace {

class EnemyPoolTest : public level_test::LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        // A fixed size gives the camera a known aspect of 1280 / 800 = 1.6, so what it sees does
        // not depend on the machine.
        Screen::SetHeadlessSize(1280, 800);
        WriteResource("Prefabs/Particles/BloodOrigin.yaml", "name: BloodOrigin\n");
        // The folder is the spawner's generationType and the file its firstGeneration. This is the
        // one enemy template the tests write, so any other pair leads to a missing file.
        WriteResource("Prefabs/Enemies/Level1/CrushGuy.yaml", R"(
name: CrushGuy
CountingBrain: {}
MainDamageReciever: {health: 100, defaultHealth: 100}
)");
        // The camera at the origin looks along +z; a wall crosses the view at z = 15.
        WriteResource("Scenes/Pool.yaml", R"(
- name: _global
  QuietLevel: {}
- name: PlayerCamera
  Camera: {}
- name: Wall
  layer: Level
  position: [0, 0, 15]
  BoxCollider: {size: [20, 10, 0.5]}
- name: Behind
  position: [0, 0, -5]
  EnemySpawner: {generationType: Level1, firstGeneration: CrushGuy, alternativeSpawner: /Aside}
- name: Beyond the wall
  position: [0, 0, 20]
  EnemySpawner: {generationType: Level1, firstGeneration: CrushGuy, alternativeSpawner: /Aside}
- name: In plain view
  position: [0, 0, 10]
  EnemySpawner: {generationType: Level1, firstGeneration: CrushGuy, alternativeSpawner: /Aside}
- name: Unguarded
  position: [0, 0, 10]
  EnemySpawner: {generationType: Level1, firstGeneration: CrushGuy}
- name: Aside
  position: [40, 0, -30]
  EnemySpawner: {}
- {name: A, position: [-20, 0, -20], EnemySpawner: {generationType: Level1, firstGeneration: CrushGuy}}
- {name: B, position: [-24, 0, -20], EnemySpawner: {generationType: Level1, firstGeneration: CrushGuy}}
- {name: C, position: [-28, 0, -20], EnemySpawner: {generationType: Level1, firstGeneration: CrushGuy}}
)");
        ASSERT_TRUE(world().LoadSceneNow("Pool"));
        level = Find("_global")->GetComponent<QuietLevel>();
        // QuietLevel skips the base start-up, so the camera is handed over here, before any spawn
        // point has to ask what is in view.
        LevelControl::playerCamera = Find("PlayerCamera")->GetComponent<Camera>();
        Frames(1);
    }

    EnemySpawner* Spawner(const char* name) { return Find(name)->GetComponent<EnemySpawner>(); }
    // None of the three has an alternative spawner, so an enemy meant for one of them stays there.
    // The order is the order in which placed enemies are compared.
    std::vector<Ref<EnemySpawner>> ABC() { return {Spawner("A"), Spawner("B"), Spawner("C")}; }

    /// Pooled enemies made at A; the first `dead` of them wait for reuse.
    std::vector<CountingBrain*> Pool(int count, int dead) {
        std::vector<CountingBrain*> brains;
        for (int i = 0; i < count; ++i) {
            Object* enemy = level->GenerateEnemyAtRuntime(Spawner("A"));
            brains.push_back(enemy->GetComponent<CountingBrain>());
            if (i < dead) {
                // The flag marks this enemy as free and the call below counts it in
                // enemiesWaitingForRespawn. The two belong together: a flag without the call
                // leaves the counter too low.
                brains.back()->readyToRespawn = true;
                LevelControl::SetToRespawnLine();
            }
        }
        return brains;
    }

    static float DistanceTo(const ProtoEnemy* brain, const EnemySpawner* spawner) {
        return glm::distance(brain->object().position(), spawner->object().position());
    }

    QuietLevel* level = nullptr;
};

// The wall fills z from 14.75 to 15.25, so the point at z = 20 is hidden and keeps its enemy,
// while the one at z = 10 hands it on. The point 5 behind the camera hands on as well. Unguarded
// stands in view too, but with no alternative it has to use itself.
TEST_F(EnemyPoolTest, SeenSpawnPointsHandTheEnemyToTheirAlternative) {
    struct Case {
        const char* spawner;
        const char* appearsAt;
    };
    for (const Case& c : {Case{"Behind", "Aside"}, Case{"Beyond the wall", "Beyond the wall"},
                          Case{"In plain view", "Aside"}, Case{"Unguarded", "Unguarded"}}) {
        SCOPED_TRACE(c.spawner);
        Object* enemy = Spawner(c.spawner)->GenerateNewEnemy();
        ASSERT_NE(enemy, nullptr);
        EXPECT_EQ(enemy->position(), Find(c.appearsAt)->position());
        EXPECT_EQ(Spawner(c.spawner)->GetSafetySpawner(), Find(c.appearsAt));
    }
    // The handed-on request counted at both points, and the alternative took the kind.
    EXPECT_EQ(Spawner("Behind")->enemiesSpawned, 1);
    // Two of the four requests ended here, those of Behind and In plain view; the other two points
    // kept theirs.
    EXPECT_EQ(Spawner("Aside")->enemiesSpawned, 2);
    // Aside has no kind in the scene text, so CrushGuy can only have come with a request handed
    // on.
    EXPECT_EQ(Spawner("Aside")->firstGeneration, firstGen::CrushGuy);
}

TEST_F(EnemyPoolTest, NewEnemyCarriesTheSpawnersKindStartAndFactors) {
    EnemySpawner* spawner = Spawner("A");
    spawner->enemyStartsFrom = startAction::Run;
    spawner->powerMultiplier = 2;
    spawner->healthMultiplier = 1.5f;
    spawner->dontSetToRespawn = true;
    Object* enemy = level->GenerateEnemyAtRuntime(spawner);
    auto* brain = enemy->GetComponent<CountingBrain>();
    auto* health = enemy->GetComponent<MainDamageReciever>();
    EXPECT_EQ(brain->startedAttacking, 1);
    EXPECT_FLOAT_EQ(brain->damageMultiplier, 2);
    EXPECT_EQ(brain->generationType, gType::Level1);
    EXPECT_EQ(brain->genName, firstGen::CrushGuy);
    // The template's 100 times the spawner's factor of 1.5.
    EXPECT_FLOAT_EQ(health->health, 150);
    EXPECT_TRUE(health->wasBornInEditor);
    EXPECT_EQ(health->levelControl.Get(), level);
    ASSERT_EQ(level->enemiesOnSector.size(), 1u);

    // The second enemy is made only after the pool's size was checked, so it cannot disturb that
    // count.
    spawner->enemyStartsFrom = startAction::Wait;
    EXPECT_TRUE(spawner->MakeEnemyInstance()->GetComponent<CountingBrain>()->waiting);
}

TEST_F(EnemyPoolTest, MissingTemplateIsReportedAndMakesNothing) {
    expectErrors = true;
    // Aside names no generationType, and the path in the error shows that it then counts as
    // Level0. No template was written there.
    Spawner("Aside")->firstGeneration = firstGen::NailMan;
    EXPECT_EQ(level->GenerateEnemyAtRuntime(Spawner("Aside")), nullptr);
    EXPECT_TRUE(level->enemiesOnSector.empty());
    EXPECT_TRUE(ErrorMentions("Prefabs/Enemies/Level0/NailMan"));
}

TEST_F(EnemyPoolTest, EmptyPoolMakesOneNewEnemyPerSpawnPoint) {
    auto brains = level->ManualPlaceEnemies(ABC());
    ASSERT_EQ(brains.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_LT(DistanceTo(brains[i].Get(), ABC()[i].Get()), 1e-4f);
        // With nothing in the pool the new enemies are fresh and get no MainRevive. That differs
        // from the mixed case in the next test, where a new one is revived along with the reused
        // ones.
        EXPECT_EQ(static_cast<CountingBrain*>(brains[i].Get())->revives, 0);
    }
    EXPECT_EQ(level->enemiesOnSector.size(), 3u);
}

TEST_F(EnemyPoolTest, DeadEnemiesAreReusedBeforeLivingOnesAndNewOnes) {
    struct Case {
        int pooled;
        std::vector<int> dead;
        std::vector<int> expected;  // pool index per spawn point; -1 for a new enemy
    };
    // With two dead for three points, entries 0 and 1 go to A and B, and C gets a new enemy. With
    // four pooled and only entry 2 dead, that one goes first, then the living 0 and 1 in pool
    // order; entry 3 is not needed.
    for (const Case& c : {Case{2, {0, 1}, {0, 1, -1}}, Case{4, {2}, {2, 0, 1}}}) {
        SCOPED_TRACE(testing::Message() << c.pooled << " pooled, " << c.dead.size() << " dead");
        // Clears what the previous case left in the pool, or its enemies would be picked ahead of
        // this case's.
        level->DestroyAllEnemies();
        LevelControl::enemiesWaitingForRespawn = 5;
        auto pool = Pool(c.pooled, 0);
        // Only the flag is set, without SetToRespawnLine, so the counter still stands at the 5
        // given above when placing begins.
        for (int i : c.dead) pool[i]->readyToRespawn = true;

        auto placed = level->ManualPlaceEnemies(ABC());
        ASSERT_EQ(placed.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            if (c.expected[i] >= 0)
                EXPECT_EQ(placed[i].Get(), pool[c.expected[i]]);
            else
                EXPECT_EQ(std::find(pool.begin(), pool.end(), placed[i].Get()), pool.end());
            // A new one is made at the first point and moved like the rest.
            EXPECT_LT(DistanceTo(placed[i].Get(), ABC()[i].Get()), 1e-4f);
            EXPECT_EQ(static_cast<CountingBrain*>(placed[i].Get())->revives, 1);
        }
        // Only a reused dead enemy lowers the counter: 5 - 2 = 3 in the first case and 5 - 1 = 4
        // in the second. Moving a living enemy or making a new one leaves it alone.
        EXPECT_EQ(LevelControl::enemiesWaitingForRespawn.get(), 5 - static_cast<int>(c.dead.size()));
    }
}

TEST_F(EnemyPoolTest, DestroyedPoolEntriesAreSkipped) {
    auto pool = Pool(2, 2);
    // Both entries are dead and counted, so the counter stands at 2. The frame after this lets the
    // destruction finish while the pool still lists the entry.
    world().Destroy(&pool[0]->object());
    Frames(1);
    auto placed = level->ManualPlaceEnemies({Spawner("B")});
    EXPECT_EQ(placed[0].Get(), pool[1]);
    // One enemy was reused, so 2 falls to 1; passing over the destroyed entry costs nothing.
    EXPECT_EQ(LevelControl::enemiesWaitingForRespawn.get(), 1);

    level->DestroyAllInactiveEnemies();
    EXPECT_TRUE(level->enemiesOnSector.empty());
}

TEST_F(EnemyPoolTest, InactiveSweepDestroysTheDeadAndQuietlyKillsTheLivingLater) {
    auto pool = Pool(2, 1);
    // These references turn false once their object is gone, so they can be asked after the
    // destruction, which a plain pointer could not.
    Ref<Object> dead(&pool[0]->object());
    Ref<Object> living(&pool[1]->object());
    level->DestroyAllInactiveEnemies();
    EXPECT_TRUE(level->enemiesOnSector.empty());
    Frames(1);
    EXPECT_FALSE(dead);
    EXPECT_TRUE(living);
    auto* livingBrain = pool[1];
    // Dividing by the 0.1 s frame and cutting to a whole number can fall short of the delay, so
    // two more frames carry the clock past it.
    Frames(int(ProtoEnemy::kQuietKillDelay / 0.1f) + 2, 0.1f);
    // The brain is read here, before the second wait, because its object is destroyed by the end
    // of that wait.
    EXPECT_EQ(livingBrain->kills, 1);
    Frames(int((ProtoEnemy::kDestroyDelay - ProtoEnemy::kQuietKillDelay) / 0.1f) + 2, 0.1f);
    EXPECT_FALSE(living);
}

TEST_F(EnemyPoolTest, AutoSpawnGateOpensAgainAfterItsTime) {
    EnemySpawner* gate = Spawner("C");  // limit 1, 3 s
    EXPECT_TRUE(gate->CheckIsSpawnerActive());
    gate->GenerateNewEnemy();
    EXPECT_FALSE(gate->CheckIsSpawnerActive());
    // 28 frames of 0.1 s make 2.8 s, just short of the gate's 3 s; the three frames further down
    // bring it to 3.1 s.
    Frames(28, 0.1f);
    EXPECT_FALSE(gate->CheckIsSpawnerActive());
    Frames(3, 0.1f);
    EXPECT_TRUE(gate->CheckIsSpawnerActive());
    // Opening again also clears the count, so the whole limit of one is free and the next spawn
    // shuts the gate once more.
    EXPECT_EQ(gate->enemiesSpawned, 0);
    gate->GenerateNewEnemy();
    EXPECT_FALSE(gate->CheckIsSpawnerActive());
}

}  // namespace
