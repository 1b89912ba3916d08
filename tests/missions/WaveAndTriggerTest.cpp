// Assault waves (skipped first lines, looping, the chain call that ends a
// wave) and the two spawn triggers.
#include "engine/core/Maths.h"
#include "engine/physics/BoxCollider.h"
#include "missions/spawning/AssaultWaveGenerator.h"
#include "missions/spawning/DirectionalSpawnTrigger.h"
#include "missions/spawning/SpawnTrigger.h"
#include "tests/missions/MissionStandIns.h"
#include "tests/missions/SpawnFixture.h"

using namespace eng;
using namespace game;
using namespace spawn_test;

namespace {

class WaveAndTriggerTest : public SpawnTest {
protected:
    void SetUp() override {
        SpawnTest::SetUp();
        // Lines 0 to 2 stand for the spawners' own first generation.
        WriteTable("Settings/Spawn/Wave",
                   "Level0/RifleGuy\nLevel0/RifleGuy\nLevel0/RifleGuy\nLevel1/CrushGuy\nLevel0/RifleGuy");
        LoadLevel(
            R"(- {name: S0, position: [0, 0, 0], EnemySpawner: {firstGeneration: RifleGuy, healthMultiplier: 2, powerMultiplier: 3}}
- {name: S1, position: [10, 0, 0], EnemySpawner: {firstGeneration: RifleGuy}}
- {name: S2, position: [20, 0, 0], EnemySpawner: {firstGeneration: RifleGuy}}
- name: Next
  CountingLink: {}
- name: Wave
  AssaultWaveGenerator: {spawners: [/S0, /S1, /S2], spawnListFile: Settings/Spawn/Wave, activateMissionTrigger: /Next}
- name: Trap
  SpawnTrigger: {activateMissionTrigger: /Next}
  children:
  - {name: T0, position: [0, 0, 30], EnemySpawner: {firstGeneration: RifleGuy}}
  - {name: T1, position: [5, 0, 30], EnemySpawner: {firstGeneration: RifleGuy}}
- name: Gate
  DirectionalSpawnTrigger: {spawners: [/S0, /S1], dir: /Gate/Dir}
  children:
  - {name: Dir, rotation: [0, 90, 0]}
- {name: Lead, layer: Member, BoxCollider: {}}
- {name: Bot, layer: Member, BoxCollider: {}}
- {name: Crate, BoxCollider: {}}
)");
        wave = Find("Wave")->GetComponent<AssaultWaveGenerator>();
        next = Find("Next")->GetComponent<CountingLink>();
    }

    /// Starts a wave and runs to just after its first generation.
    void RunFirstGeneration() {
        wave->MakeAction();
        Frames(105);
        ASSERT_TRUE(wave->ambushStarted);
    }
    Collider* ColliderOf(const char* name) { return Find(name)->GetComponent<Collider>(); }

    AssaultWaveGenerator* wave = nullptr;
    CountingLink* next = nullptr;
};

TEST_F(WaveAndTriggerTest, WaveRevivesFromLineNOnAndEndsIntoTheChain) {
    RunFirstGeneration();
    ASSERT_EQ(level->enemiesOnSector.size(), 3u);
    EXPECT_EQ(wave->nextSpawnId, 3);

    KillAll();
    Frames(200);  // the check timer counts from the game's start: 5 s in
    // Line 3 names a crusher: none is pooled, so a new one appears at spawner
    // 0 with its multipliers and attacks at once.
    Object* crusher = nullptr;
    for (auto& entry : level->enemiesOnSector)
        if (entry && entry->GetComponent<ProtoEnemy>()->genName == firstGen::CrushGuy) crusher = entry.Get();
    ASSERT_NE(crusher, nullptr);
    EXPECT_TRUE(At(*crusher, *Find("S0")));
    EXPECT_EQ(crusher->GetComponent<SpawnBrain>()->startedAttacking, 1);
    EXPECT_FLOAT_EQ(crusher->GetComponent<ProtoEnemy>()->damageMultiplier, 3);
    EXPECT_FLOAT_EQ(crusher->GetComponent<MainDamageReciever>()->health, 200);

    Frames(260);  // line 4: a pooled rifleman at spawner 1
    EXPECT_EQ(wave->nextSpawnId, 5);
    EXPECT_EQ(Living(), 2);
    KillAll();
    Frames(520);
    EXPECT_FALSE(wave->ambushStarted);
    EXPECT_EQ(next->calls, 1);

    // The next start is a fresh wave.
    RunFirstGeneration();
    EXPECT_EQ(wave->nextSpawnId, 3);
    EXPECT_EQ(wave->lastSpawnerId, 0);
}

TEST_F(WaveAndTriggerTest, ALoopingWaveRunsTheListAgainFromLineZero) {
    wave->loop = true;
    WriteTable("Settings/Spawn/Short", "Level0/RifleGuy\nLevel0/RifleGuy\nLevel0/RifleGuy\nLevel1/CrushGuy");
    wave->spawnListFile = Resources::Load<TextAsset>("Settings/Spawn/Short");
    RunFirstGeneration();
    KillAll();
    Frames(200);  // line 3
    EXPECT_EQ(wave->nextSpawnId, 4);
    Frames(260);  // the list is spent: the next check goes back to line 0
    EXPECT_EQ(wave->nextSpawnId, 0);
    Frames(260);
    EXPECT_EQ(wave->nextSpawnId, 1);
    EXPECT_EQ(wave->spawnPathCode, "Level0/RifleGuy");
    EXPECT_TRUE(wave->ambushStarted);
    EXPECT_EQ(next->calls, 0);
}

TEST_F(WaveAndTriggerTest, AChainCallEndsARunningWaveAtOnce) {
    RunFirstGeneration();
    wave->MakeAction();
    EXPECT_FALSE(wave->ambushStarted);
    EXPECT_EQ(next->calls, 1);
    EXPECT_EQ(Living(), 3);

    // Fewer lines than spawners: the wave ends the frame after its first generation.
    WriteTable("Settings/Spawn/Two", "Level0/RifleGuy\nLevel0/RifleGuy");
    wave->spawnListFile = Resources::Load<TextAsset>("Settings/Spawn/Two");
    wave->MakeAction();
    Frames(105);
    EXPECT_EQ(Living(), 3);
    EXPECT_FALSE(wave->ambushStarted);
    EXPECT_EQ(next->calls, 2);
}

TEST_F(WaveAndTriggerTest, SpawnTriggerPlacesAtItsChildrenOnceForAMember) {
    auto* trap = Find("Trap")->GetComponent<SpawnTrigger>();
    Object* stale = level->GenerateEnemyAtRuntime(Spawner("S2"));
    trap->OnTriggerEnter(ColliderOf("Crate"));
    EXPECT_TRUE(trap->object().activeSelf());

    trap->OnTriggerEnter(ColliderOf("Bot"));
    Frames(1);
    EXPECT_FALSE(trap->object().activeSelf());
    EXPECT_EQ(next->calls, 1);
    // destroy cleared the sector first, so the old enemy went.
    ASSERT_EQ(level->enemiesOnSector.size(), 2u);
    EXPECT_NE(level->enemiesOnSector[0].Get(), stale);
    EXPECT_TRUE(At(*level->enemiesOnSector[0], trap->spawners[0]->object()));
    EXPECT_TRUE(At(*level->enemiesOnSector[1], trap->spawners[1]->object()));
}

TEST_F(WaveAndTriggerTest, DirectionalTriggerActsOnlyForTheControlledMemberWalkingAlong) {
    auto* gate = Find("Gate")->GetComponent<DirectionalSpawnTrigger>();
    level->characterTeam = {Ref<Object>(Find("Lead")), Ref<Object>(Find("Bot"))};
    level->currentCharacterId = 0;
    EXPECT_FALSE(gate->dir->activeSelf());
    struct Case {
        const char* who;
        float yaw;  // degrees; the marker faces 90
        bool objective;
        float wait;  // seconds before the contact
        size_t enemies;
    };
    const Case cases[] = {
        {"Bot", 90, false, 0, 0},    // not under control
        {"Lead", 90, true, 0, 0},    // objective mode
        {"Lead", 180, false, 0, 0},  // 90 degrees off
        {"Lead", 100, false, 0, 2},  // along: both spawners place
        {"Lead", 90, false, 1, 2},   // within 3 s of the last generation
        {"Lead", 90, false, 3, 2},   // gates open again after 3 s: the pool is placed anew
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.who << " at " << c.yaw);
        Frames(static_cast<int>(c.wait * 50));
        level->objectiveMode = c.objective;
        Find(c.who)->SetRotation(math::Euler(0, c.yaw, 0));
        gate->OnTriggerEnter(ColliderOf(c.who));
        Frames(1);
        EXPECT_EQ(level->enemiesOnSector.size(), c.enemies);
    }
    EXPECT_FLOAT_EQ(gate->spawnTimeLimit, 3);
}

}  // namespace
