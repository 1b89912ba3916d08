// The spawn-list step shared by the ambush and the wave, and the ambush
// itself: pooled enemies reused before new ones, destroyed pool entries
// passed over and counted dead, the list spent once.
#include "missions/spawning/AmbushGenerator.h"
#include "tests/missions/SpawnFixture.h"

using namespace eng;
using namespace game;
using namespace spawn_test;

namespace {

constexpr const char* kScene = R"(- {name: S0, position: [0, 0, 0], EnemySpawner: {firstGeneration: RifleGuy}}
- {name: S1, position: [10, 0, 0], EnemySpawner: {firstGeneration: RifleGuy}}
- {name: S2, position: [20, 0, 0], EnemySpawner: {firstGeneration: RifleGuy}}
- name: Ambush
  AmbushGenerator: {spawners: [/S0, /S1], spawnListFile: Settings/Spawn/Rifles}
)";

class SpawnListTest : public SpawnTest {
protected:
    void SetUp() override {
        SpawnTest::SetUp();
        WriteTable("Settings/Spawn/Rifles", "Level0/RifleGuy\nLevel0/RifleGuy\nLevel0/RifleGuy\nLevel0/RifleGuy");
        WriteTable("Settings/Spawn/One", "Level0/RifleGuy");
        LoadLevel(kScene);
        ambush = Find("Ambush")->GetComponent<AmbushGenerator>();
    }

    /// Pooled enemies made at S2; `ready` of them wait dead for reuse.
    std::vector<Object*> Pool(const char* kind, int count, int ready) {
        Spawner("S2")->firstGeneration = std::string(kind) == "CrushGuy" ? firstGen::CrushGuy : firstGen::RifleGuy;
        Spawner("S2")->generationType = std::string(kind) == "CrushGuy" ? gType::Level1 : gType::Level0;
        std::vector<Object*> made;
        for (int i = 0; i < count; ++i) {
            made.push_back(level->GenerateEnemyAtRuntime(Spawner("S2")));
            if (i < ready) Kill(*made.back());
        }
        return made;
    }
    int Revives(Object* enemy) { return enemy->GetComponent<SpawnBrain>()->revives; }

    AmbushGenerator* ambush = nullptr;
};

TEST_F(SpawnListTest, ReadyEnemiesOfTheListedKindAreRevivedRoundTheSpawners) {
    auto pool = Pool("RifleGuy", 4, 4);
    // An enemy trigger took the first one away; its entry stays in the pool.
    world().Destroy(pool[0]);
    Frames(1);
    ASSERT_EQ(level->enemiesOnSector.size(), 4u);

    for (int i = 0; i < 3; ++i) ambush->PlaceNewEnemyFromList();
    EXPECT_EQ(Revives(pool[1]), 1);
    EXPECT_EQ(Revives(pool[2]), 1);
    EXPECT_EQ(Revives(pool[3]), 1);
    EXPECT_TRUE(At(*pool[1], *Find("S0")));
    EXPECT_TRUE(At(*pool[2], *Find("S1")));
    EXPECT_TRUE(At(*pool[3], *Find("S0")));

    // Nothing is ready now: a new enemy joins the pool, at the next spawner.
    ambush->PlaceNewEnemyFromList();
    ASSERT_EQ(level->enemiesOnSector.size(), 5u);
    Object* made = level->enemiesOnSector.back().Get();
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(At(*made, *Find("S1")));
    EXPECT_EQ(made->GetComponent<MainDamageReciever>()->levelControl.Get(), level);
    EXPECT_EQ(ambush->nextSpawnId, 4);
    EXPECT_EQ(LevelControl::enemiesWaitingForRespawn.get(), 0);
    EXPECT_EQ(WarningsMentioning("very drastic"), 1);
}

TEST_F(SpawnListTest, AFreeEnemyOfAnotherKindGivesUpItsPlace) {
    auto crushers = Pool("CrushGuy", 2, 2);
    auto living = Pool("RifleGuy", 1, 0);
    ambush->PlaceNewEnemyFromList();
    Frames(1);
    // The last free entry seen took the new rifleman; the living one stayed.
    ASSERT_EQ(level->enemiesOnSector.size(), 3u);
    EXPECT_EQ(level->enemiesOnSector[0].Get(), crushers[0]);
    Object* made = level->enemiesOnSector[1].Get();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetComponent<ProtoEnemy>()->TemplateName(), "Level0/RifleGuy");
    EXPECT_EQ(level->enemiesOnSector[2].Get(), living[0]);
    EXPECT_EQ(Revives(crushers[0]), 0);
}

TEST_F(SpawnListTest, AMissingTemplateSpendsTheLineAndKeepsThePool) {
    auto crushers = Pool("CrushGuy", 1, 1);
    ambush->spawnList = {"Level2/NailMan", "Level0/RifleGuy"};
    ambush->PlaceNewEnemyFromList();
    Frames(1);
    EXPECT_EQ(WarningsMentioning("Can't spawn enemy. Check spawn list"), 1);
    ASSERT_EQ(level->enemiesOnSector.size(), 1u);
    EXPECT_EQ(level->enemiesOnSector[0].Get(), crushers[0]);
    EXPECT_EQ(ambush->nextSpawnId, 1);
    EXPECT_EQ(LevelControl::enemiesWaitingForRespawn.get(), 0);
}

TEST_F(SpawnListTest, AmbushEndsOnceTheListIsSpentAndTheSectorDead) {
    ambush->spawnListFile = Resources::Load<TextAsset>("Settings/Spawn/One");
    ambush->SplitSettingsFile();
    ambush->StartAction();
    Frames(95);  // 1.9 s: the first generation comes at 2 s
    EXPECT_FALSE(ambush->ambushStarted);
    EXPECT_TRUE(level->enemiesOnSector.empty());
    Frames(10);
    ASSERT_TRUE(ambush->ambushStarted);
    ASSERT_EQ(level->enemiesOnSector.size(), 2u);
    Object* first = level->enemiesOnSector[0].Get();
    EXPECT_TRUE(At(*first, *Find("S0")));

    // The check timer was never reset and counts from the game's start: the
    // first death is revived as soon as 5 s of play have passed.
    Kill(*first);
    Frames(200);
    EXPECT_EQ(Revives(first), 1);
    EXPECT_EQ(ambush->nextSpawnId, 1);

    // Spent list, one living: the ambush goes on; an enemy taken away by a
    // trigger counts as dead, and the next check ends it.
    world().Destroy(first);
    Frames(300);
    EXPECT_TRUE(ambush->ambushStarted);
    KillAll();
    Frames(260);
    EXPECT_FALSE(ambush->ambushStarted);
    EXPECT_EQ(ambush->nextSpawnId, 2);
}

}  // namespace
