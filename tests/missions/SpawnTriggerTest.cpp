// The spawn trigger: who sets it off, how it clears the sector, where its
// enemies come from, and the watch it hands to mission control.
#include "enemies/base/ProtoEnemy.h"
#include "enemies/damage/MainDamageReciever.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/World.h"
#include "level/mission/MissionControl.h"
#include "level/runtime/EnemySpawner.h"
#include "level/runtime/LevelControl.h"
#include "missions/spawning/SpawnTrigger.h"
#include "tests/level/LevelFixture.h"
#include "tests/missions/MissionStandIns.h"

using namespace eng;
using namespace game;

namespace {

/// A level controller without a team or objective that records how the sector is cleared.
class ClearingLevel : public LevelControl {
public:
    void OnCreate() override {}
    void OnStart() override {}
    void DestroyAllEnemies() override {
        ++destroyed;
        LevelControl::DestroyAllEnemies();
    }
    void DestroyAllInactiveEnemies() override {
        ++keptLiving;
        LevelControl::DestroyAllInactiveEnemies();
    }
    int destroyed = 0;
    int keptLiving = 0;
};

/// Mission control without its start-up: the watch is all that is asked of it here.
class WatchingMission : public MissionControl {
public:
    void OnCreate() override {}
    void OnStart() override {}
};

/// An enemy brain that takes the spawner's start message.
class StandingBrain : public ProtoEnemy {
public:
    void makeInstantAttack(bool) {}
};

}  // namespace

COMPONENT(ClearingLevel, LevelControl) {}
COMPONENT(WatchingMission, MissionControl) {}
COMPONENT(StandingBrain, ProtoEnemy) { MESSAGE(makeInstantAttack); }

namespace {

class SpawnTriggerTest : public level_test::LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        WriteResource("Prefabs/Enemies/Level0/RifleGuy.yaml", R"(
name: RifleGuy
layer: EnemyRoot
StandingBrain: {}
MainDamageReciever: {health: 100, defaultHealth: 100}
)");
    }

    /// A mission whose trigger (its fields in `fields`) has two spawners as children.
    void Load(const std::string& fields) {
        WriteResource("Scenes/Spawn.yaml", R"(
- name: _global
  ClearingLevel: {}
- name: Mission
  WatchingMission: {}
  children:
    - name: Guards
      BoxCollider: {size: [2, 2, 2], isTrigger: true}
      SpawnTrigger: {activateMissionTrigger: ../After, afterWatchMissionTrigger: ../After, )" +
                                               fields + R"(}
      children:
        - {name: Left, position: [-3, 0, 10], EnemySpawner: {generationType: Level0, firstGeneration: RifleGuy}}
        - {name: Right, position: [3, 0, 10], EnemySpawner: {generationType: Level0, firstGeneration: RifleGuy}}
    - name: After
      CountingLink: {}
- name: Member
  layer: Member
  position: [0, 0, -10]
  BoxCollider: {size: [0.6, 1.8, 0.6]}
- name: Crate
  position: [0, 0, -10]
  BoxCollider: {size: [0.6, 0.6, 0.6]}
)");
        ASSERT_TRUE(world().LoadSceneNow("Spawn"));
        level = Find("_global")->GetComponent<ClearingLevel>();
        mission = Find("Mission")->GetComponent<WatchingMission>();
        trigger = Find("Mission/Guards")->GetComponent<SpawnTrigger>();
        after = Find("Mission/After")->GetComponent<CountingLink>();
        Frames(1);
    }

    /// Moves an object into the trigger's volume and lets the contact land.
    void Enter(const char* name) {
        Find(name)->SetPosition(Vec3(0));
        Frames(2);
    }

    ClearingLevel* level = nullptr;
    WatchingMission* mission = nullptr;
    SpawnTrigger* trigger = nullptr;
    CountingLink* after = nullptr;
};

TEST_F(SpawnTriggerTest, OnlyAMemberSetsItOffAndOnlyOnce) {
    Load("AddEnemiesToWatch: true");
    Enter("Crate");
    EXPECT_TRUE(trigger->object().activeSelf());
    EXPECT_TRUE(level->enemiesOnSector.empty());

    Enter("Member");
    EXPECT_FALSE(trigger->object().activeSelf());
    EXPECT_EQ(after->calls, 1);
    ASSERT_EQ(level->enemiesOnSector.size(), 2u);
    // One enemy at each child spawner, in child order.
    EXPECT_EQ(level->enemiesOnSector[0]->position(), Find("Mission/Guards/Left")->position());
    EXPECT_EQ(level->enemiesOnSector[1]->position(), Find("Mission/Guards/Right")->position());

    Find("Member")->SetPosition(Vec3(0, 0, -10));
    Frames(2);
    Enter("Member");
    EXPECT_EQ(level->enemiesOnSector.size(), 2u);
    EXPECT_EQ(after->calls, 1);
}

TEST_F(SpawnTriggerTest, HandsItsEnemiesToMissionControlWithItsAfterWatchAction) {
    Load("AddEnemiesToWatch: true, afterWatchAction: activateMissionTrigger");
    trigger->MakeAction();
    ASSERT_EQ(mission->enemiesToWatch.size(), 2u);
    EXPECT_EQ(mission->afterWatchAction, afterWatch::activateMissionTrigger);
    EXPECT_EQ(mission->afterWatchTrigger.Get(), after);

    // Both guards fall and join the pool: the watch runs the link once.
    const int before = after->calls;
    for (auto& brain : mission->enemiesToWatch) brain->readyToRespawn = true;
    Frames(3);
    EXPECT_EQ(after->calls, before + 1);
}

TEST_F(SpawnTriggerTest, ClearsTheSectorAsItsGenerationTypeSays) {
    struct Case {
        const char* fields;
        int destroyed;
        int keptLiving;
        size_t pooled;  // enemies the level's pool holds afterwards
    };
    for (const Case& c : {Case{"lastGenerationAction: destroy", 1, 0, 2}, Case{"lastGenerationAction: keep", 0, 1, 2},
                          // Straight from the spawners: the pool is neither cleared nor filled.
                          Case{"addToEnemyList: false", 0, 0, 0}}) {
        SCOPED_TRACE(c.fields);
        Load(c.fields);
        trigger->MakeAction();
        EXPECT_EQ(level->destroyed, c.destroyed);
        EXPECT_EQ(level->keptLiving, c.keptLiving);
        EXPECT_EQ(level->enemiesOnSector.size(), c.pooled);
        EXPECT_EQ(world().FindObjectsOfType<StandingBrain>().size(), 2u);
        // Nothing asked for a watch.
        EXPECT_TRUE(mission->enemiesToWatch.empty());
    }
}

TEST_F(SpawnTriggerTest, AWatchOfNothingCompletesAtOnce) {
    Load("addToEnemyList: false, AddEnemiesToWatch: true, afterWatchAction: activateMissionTrigger");
    for (auto& child : trigger->object().children()) World::Get().Destroy(child.get());
    trigger->spawners.clear();
    Frames(1);
    trigger->MakeAction();
    const int before = after->calls;
    Frames(2);
    EXPECT_EQ(after->calls, before + 1);
}

}  // namespace
