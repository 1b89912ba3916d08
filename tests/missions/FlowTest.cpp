// The triggers that move a mission along, in a level with the in-game
// interface, the loading canvas and a stand-in mission control.
#include "engine/physics/BoxCollider.h"
#include "engine/settings/Settings.h"
#include "hub/splash/SplashScreen.h"
#include "level/progress/Purchase.h"
#include "missions/flow/EnemyMissionTrigger.h"
#include "missions/flow/EventStarter.h"
#include "missions/flow/LevelChangeTrigger.h"
#include "missions/flow/MissionTrigger.h"
#include "tests/gui/GuiFixture.h"
#include "tests/missions/MissionStandIns.h"

using namespace eng;
using namespace game;

namespace {

class FlowTest : public gui_test::GuiTest {
protected:
    /// A mission root with one objective trigger (its fields in `fields`), a
    /// chained link and two objects for the activation lists.
    void LoadMission(const std::string& fields) {
        LoadLevel(R"(
- name: Mission
  RecordingMission: {}
  children:
    - name: Step
      BoxCollider: {isTrigger: true}
      MissionTrigger: {activateMissionTrigger: /Mission/Next, activateAfterAction: [/Shown],
                       deactivateAfterAction: [/Hidden], activateAfterMarkersDone: /Done, )" +
                  fields + R"(}
    - name: Late
      active: false
      MissionTrigger: {action: nextObjective, goToObjectiveId: 3}
    - name: Next
      CountingLink: {}
- {name: Shown, active: false}
- name: Hidden
- {name: Done, active: false}
- name: Stray
  MissionTrigger: {action: nextObjective}
)");
        mission = At("/Mission")->GetComponent<RecordingMission>();
        step = At("/Mission/Step")->GetComponent<MissionTrigger>();
        next = At("/Mission/Next")->GetComponent<CountingLink>();
    }

    RecordingMission* mission = nullptr;
    MissionTrigger* step = nullptr;
    CountingLink* next = nullptr;
};

TEST_F(FlowTest, EachObjectiveStepRunsItsListsAndChainExceptNone) {
    struct Case {
        const char* fields;
        std::vector<int> advances;
        int ends;
        bool acts;
        bool markersDone;
    };
    const Case cases[] = {
        {"action: none", {}, 0, false, false},
        {"action: nextObjective, goToObjectiveId: 2", {2}, 0, true, false},
        {"action: nextObjective", {0}, 0, true, false},
        {"action: endMission", {}, 1, true, false},
        // No marker of that name is shown, so none is left and the objective moves on.
        {"action: completeMarkerObjective, markerName: Valve", {0}, 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        LoadMission(c.fields);
        step->MakeAction();
        EXPECT_EQ(mission->advances, c.advances);
        EXPECT_EQ(mission->ends, c.ends);
        EXPECT_EQ(next->calls, c.acts ? 1 : 0);
        EXPECT_EQ(Active("/Shown"), c.acts);
        EXPECT_EQ(Active("/Hidden"), !c.acts);
        EXPECT_EQ(step->GetComponent<BoxCollider>()->enabled(), !c.acts);
        EXPECT_EQ(Active("/Done"), c.markersDone);
    }
}

TEST_F(FlowTest, AChainReachesATriggerWhoseStartStepNeverRan) {
    LoadMission("action: none");
    // Inactive since the scene loaded: only the chain can reach it.
    At("/Mission/Late")->GetComponent<MissionTrigger>()->MakeAction();
    EXPECT_EQ(mission->advances, std::vector<int>{3});
    EXPECT_FALSE(Active("/Mission/Late"));
}

TEST_F(FlowTest, ATriggerOutsideAnObjectiveIsSpentAtTheStart) {
    LoadMission("action: none");
    EXPECT_FALSE(Active("/Stray"));
    EXPECT_TRUE(Active("/Mission/Step"));
}

TEST_F(FlowTest, AnEnemyArrivingFiresTheChainAndIsRemovedOthersOnlySpendIt) {
    LoadLevel(R"(
- name: Gunman
  layer: 13
  children: [{name: Body, layer: 11, BoxCollider: {}}]
- name: Member
  layer: 8
  BoxCollider: {}
- name: Gate
  EnemyMissionTrigger: {destroyEnemy: true, destroyTime: 0.5, activateMissionTrigger: /Link}
- name: Door
  EnemyMissionTrigger: {activateMissionTrigger: /Link}
- name: Link
  CountingLink: {}
)");
    auto* link = At("/Link")->GetComponent<CountingLink>();
    At("/Door")->GetComponent<EnemyMissionTrigger>()->OnTriggerEnter(At("/Member")->GetComponent<BoxCollider>());
    EXPECT_EQ(link->calls, 0);
    EXPECT_FALSE(Active("/Door"));

    At("/Gate")->GetComponent<EnemyMissionTrigger>()->OnTriggerEnter(At("/Gunman/Body")->GetComponent<BoxCollider>());
    EXPECT_EQ(link->calls, 1);
    EXPECT_FALSE(Active("/Gate"));
    GameSeconds(0.4f);
    EXPECT_NE(At("/Gunman"), nullptr);
    GameSeconds(0.2f);
    EXPECT_EQ(At("/Gunman"), nullptr);
}

TEST_F(FlowTest, ATrialStartsWithItsChainAndEndsWithout) {
    LoadLevel(R"(
- name: Start
  EventStarter: {activateMissionTrigger: /Link}
- name: End
  EventStarter: {eventType: endEvent, activateMissionTrigger: /Link}
- name: Link
  CountingLink: {}
)");
    level = At("/_global")->GetComponent<LevelControl>();
    gui->levelControl = level;
    auto* link = At("/Link")->GetComponent<CountingLink>();
    At("/Start")->GetComponent<EventStarter>()->MakeAction();
    EXPECT_TRUE(level->objectiveMode);
    EXPECT_EQ(link->calls, 1);
    EXPECT_FALSE(Active("/Start"));
    At("/End")->GetComponent<EventStarter>()->MakeAction();
    EXPECT_FALSE(level->objectiveMode);
    EXPECT_EQ(link->calls, 1);
    EXPECT_FALSE(Active("/End"));
}

TEST_F(FlowTest, LevelChangeSavesTheGainsAndLoadsTheSceneWhenTheSplashIsUp) {
    LoadLevel(R"(
- name: Exit
  LevelChangeTrigger: {levelName: Next, sectorId: 2, newPosition: [4, 0, 7], newYRotation: 90}
)");
    level = At("/_global")->GetComponent<LevelControl>();
    level->purData = Vec3(120, 3, 1);
    At("/Exit")->GetComponent<LevelChangeTrigger>()->OnTriggerEnter(nullptr);
    Purchase::ForceInit();
    EXPECT_EQ(Purchase::GetCache(), 120);
    EXPECT_EQ(level->purData, Vec3(0));
    EXPECT_EQ(LevelControl::telePosition.get(), Vec3(4, 0, 7));
    EXPECT_EQ(LevelControl::teleRotation.get(), 90);
    EXPECT_EQ(LevelControl::teleSector.get(), 2);
    EXPECT_FALSE(Active("/Exit"));
    EXPECT_FALSE(LevelControl::allowPause);

    GameSeconds(0.9f);
    ASSERT_NE(At("/LoadScreenCanvas"), nullptr);
    EXPECT_NEAR(ImageAt("/LoadScreenCanvas/Black")->color.a, 0.9f, 0.05f);
    GameSeconds(0.2f);
    EXPECT_EQ(world().activeSceneName(), "Next");
    EXPECT_NE(At("/Marker"), nullptr);
}

}  // namespace
