// The shipped gunman through a spawn point and the level's pool: made at the
// point with its start and factors, killed, pooled 2 s later, and brought
// back at another point by the pool.
#include "level/runtime/EnemySpawner.h"
#include "tests/enemies/GunmanFixture.h"

using namespace eng;
using namespace game;

namespace {

// Follows one gunman through spawning, death, pooling and revival, holding on to the same pointers
// throughout, so that the object handed back must be the one that was killed. Both spawn points
// ask for the same tier and first generation.
class SpawnedGunmanTest : public enemies_test::GunmanTest {
protected:
    EnemySpawner* SpawnPoint(const std::string& name, Vec3 at) {
        Object* point = Thing(name, at);
        auto* spawner = point->AddComponent<EnemySpawner>();
        spawner->generationType = gType::Level0;
        spawner->firstGeneration = firstGen::RifleGuy;
        return spawner;
    }
};

TEST_F(SpawnedGunmanTest, PoolBringsAKilledGunmanBackAtAnotherPoint) {
    LoadRoom();
    // The counter is static and can carry a value over from an earlier test; from zero, the 1 and
    // 0 expected below are exact.
    LevelControl::enemiesWaitingForRespawn = 0;
    EnemySpawner* west = SpawnPoint("West spawn", {-3, 0, 2});
    west->enemyStartsFrom = startAction::Run;
    west->healthMultiplier = 2;
    EnemySpawner* east = SpawnPoint("East spawn", {3, 0, 2});

    Object* made = level->GenerateEnemyAtRuntime(west);
    ASSERT_NE(made, nullptr);
    world().Frame(0.02f);
    auto* bot = made->GetComponent<Ubot>();
    auto* health = made->GetComponent<MainDamageReciever>();
    ASSERT_NE(bot, nullptr);
    EXPECT_TRUE(bot->instantAttackMode);
    EXPECT_FLOAT_EQ(health->health, 2 * health->defaultHealth);
    EXPECT_TRUE(made->GetComponent<NavMeshAgent>()->isOnNavMesh());

    made->SendMessage("Kill", {}, true);
    // A delay of 2 s is 100 frames, and five more let the pooling happen.
    Frames(int(MainDamageReciever::kRespawnDelay / 0.02f) + 5);
    EXPECT_TRUE(bot->readyToRespawn);
    EXPECT_EQ(LevelControl::enemiesWaitingForRespawn.get(), 1);

    auto placed = level->ManualPlaceEnemies({east});
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0].Get(), bot);
    Frames(5);
    EXPECT_FALSE(health->dead);
    EXPECT_FALSE(bot->readyToRespawn);
    // The points lie 6 units apart, so this cannot pass for a gunman left near the first one.
    EXPECT_LT(glm::distance(made->position(), east->object().position()), 0.3f);
    EXPECT_EQ(LevelControl::enemiesWaitingForRespawn.get(), 0);
    // The revived gunman must be listed once, not a second time.
    EXPECT_EQ(level->enemiesOnSector.size(), 1u);
}

}  // namespace
