// The triggers that move a mission along, in a level with the in-game
// interface, the loading canvas and a mission control of three points.
#include "engine/physics/BoxCollider.h"
#include "engine/settings/Settings.h"
#include "hub/splash/SplashScreen.h"
#include "level/gui/ObjectiveScreenPointer.h"
#include "level/mission/MissionControl.h"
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

// Fires mission triggers through MakeAction or OnTriggerEnter and checks the objective index, the
// markers on screen, which objects are active and how often the chain was called. LoadMission
// builds the common mission and fills the three pointers at the end of the class, so it has to run
// before they are used and again for each new case. Tests that need no objectives load a level of
// their own. Effects that come late, such as the mission's end, the removal of an enemy or the
// scene change, are waited for with GameSeconds.
class FlowTest : public gui_test::GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        for (const char* path : {"Prefabs/Gui/ScreenElements/ObjectivePointer.yaml", "Clips/Gui/PointerPulse.yaml",
                                 "Textures/Gui/RoundButton.png"})
            CopyShipped(path);
    }

    /// A mission root of three points (the first shows the markers Valve and
    /// Pump) with one objective trigger (its fields in `fields`), a chained
    /// link and two objects for the activation lists.
    void LoadMission(const std::string& fields) {
        // The text in `fields` lands inside the braces of Step's MissionTrigger, after a trailing
        // comma. It must therefore be a bare list such as "action: nextObjective, goToObjectiveId:
        // 2", with no braces of its own.
        LoadLevel(R"(
- name: Mission
  MissionControl:
    doorLocks: /Mission/Locks
    objectivePoints:
      - {objectiveName: Valves, markers: [{markerName: Valve, markerTarget: /Shown}, {markerName: Pump, markerTarget: /Hidden}]}
      - {objectiveName: Gate}
      - {objectiveName: Exit}
  children:
    - name: Locks
    - name: Step
      BoxCollider: {isTrigger: true}
      MissionTrigger: {activateMissionTrigger: /Mission/Next, activateAfterAction: [/Shown],
                       deactivateAfterAction: [/Hidden], activateAfterMarkersDone: /Done, )" +
                  fields + R"(}
    - name: Late
      active: false
      MissionTrigger: {action: nextObjective, goToObjectiveId: 2}
    - name: Next
      CountingLink: {}
- {name: Shown, active: false}
- name: Hidden
- {name: Done, active: false}
- name: Stray
  MissionTrigger: {action: nextObjective}
)");
        // Looked up again on every load, so that the pointers belong to the level just loaded; a
        // copy kept from an earlier load must not be used.
        mission = At("/Mission")->GetComponent<MissionControl>();
        step = At("/Mission/Step")->GetComponent<MissionTrigger>();
        next = At("/Mission/Next")->GetComponent<CountingLink>();
    }

    // Skips entries that have gone null and returns the first one with the code, or null when no
    // such marker is shown.
    ObjectiveScreenPointer* Pointer(const std::string& name) const {
        for (auto& pointer : gui->objectivePointers)
            if (pointer && pointer->pointerCode == name) return pointer.Get();
        return nullptr;
    }

    // Leaves out null entries, so the size of the result is the number of markers on show.
    std::vector<std::string> Pointers() const {
        std::vector<std::string> names;
        for (auto& pointer : gui->objectivePointers)
            if (pointer) names.push_back(pointer->pointerCode);
        return names;
    }

    MissionControl* mission = nullptr;
    MissionTrigger* step = nullptr;
    CountingLink* next = nullptr;
};

TEST_F(FlowTest, EachObjectiveStepRunsItsListsAndChainExceptNone) {
    // Expected state after one step from point 0: the objective index, whether the mission is
    // over, whether the trigger did its work (chain, lists, own collider), and whether the object
    // for finished markers was switched on.
    struct Case {
        const char* fields;
        int point;
        bool ends;
        bool acts;
        bool markersDone;
    };
    // With an id the objective jumps to it, here from 0 to 2; without one it goes up by one, from
    // 0 to 1. Ending the mission leaves the index at 0, and removing a marker neither advances the
    // objective nor counts as finishing the markers.
    const Case cases[] = {
        {"action: none", 0, false, false, false},
        {"action: nextObjective, goToObjectiveId: 2", 2, false, true, false},
        {"action: nextObjective", 1, false, true, false},
        {"action: endMission", 0, true, true, false},
        // Pump is still shown, so the point holds.
        {"action: completeMarkerObjective, markerName: Valve", 0, false, true, false},
        // No marker of that name is shown: that counts as none left, and the objective moves on.
        {"action: completeMarkerObjective, markerName: Drain", 1, false, true, true},
        {"action: removeMarker, markerName: Pump", 0, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        LoadMission(c.fields);
        // The marker rows depend on Valve and Pump both being shown before the step; with one
        // missing, completing Valve could already move the objective on.
        ASSERT_EQ(Pointers().size(), 2u);
        step->MakeAction();
        // The end of a mission shows only after kEndDelay, so each case waits it out. That also
        // proves the other actions do not end the mission late.
        GameSeconds(MissionControl::kEndDelay + 0.1f);
        EXPECT_EQ(mission->currentPoint, c.point);
        EXPECT_EQ(mission->missionEnded, c.ends);
        EXPECT_EQ(next->calls, c.acts ? 1 : 0);
        EXPECT_EQ(Active("/Shown"), c.acts);
        EXPECT_EQ(Active("/Hidden"), !c.acts);
        // A trigger that acted turns its collider off, so a later contact cannot fire it again;
        // with "none" it stays on.
        EXPECT_EQ(step->GetComponent<BoxCollider>()->enabled(), !c.acts);
        EXPECT_EQ(Active("/Done"), c.markersDone);
    }
}

TEST_F(FlowTest, MarkersComeAndGoAndTheLastOneDoneMovesTheObjectiveOn) {
    LoadMission("action: completeMarkerObjective, markerName: Valve");
    // Late serves as a second trigger whose fields are overwritten here, which leaves Step free
    // for completing markers. It is inactive, but MakeAction is called on it directly.
    auto* marker = At("/Mission/Late")->GetComponent<MissionTrigger>();
    marker->action = actionType::addMarker;
    marker->markerName = "Drain";
    marker->markerTarget = At("/Hidden");
    marker->MakeAction();
    marker->markerTarget = At("/Done");
    marker->MakeAction();
    // The same name twice keeps one marker, pointing at the later target.
    ASSERT_EQ(Pointers().size(), 3u);
    ASSERT_NE(Pointer("Drain"), nullptr);
    EXPECT_EQ(Pointer("Drain")->pointTarget.Get(), At("/Done"));

    // Takes the count from 3 back to 2: Drain goes, while Valve and Pump stay.
    marker->action = actionType::removeMarker;
    marker->MakeAction();
    EXPECT_EQ(Pointers().size(), 2u);

    // Finishes Valve while Pump is still shown, so the objective holds at 0.
    step->MakeAction();
    EXPECT_EQ(mission->currentPoint, 0);
    // Step's collider is off after its first action, but a direct MakeAction does not pass through
    // it, so the same trigger can finish Pump. No marker is left then, and the point moves to 1.
    step->markerName = "Pump";
    step->MakeAction();
    EXPECT_EQ(mission->currentPoint, 1);
    EXPECT_TRUE(Active("/Done"));
}

TEST_F(FlowTest, AMarkerAskedForBeforeTheMissionTookItsInterfaceStillShows) {
    LoadMission("action: addMarker, markerName: Drain, markerTarget: /Done");
    mission->gameGui = nullptr;  // as in the start steps, before the mission's own
    step->MakeAction();
    // The marker has to arrive in the list of the fixture's interface, which is where Pointer
    // looks, although the mission held no reference to it when asked.
    ASSERT_NE(Pointer("Drain"), nullptr);
    EXPECT_EQ(Pointer("Drain")->pointTarget.Get(), At("/Done"));
}

TEST_F(FlowTest, AdvancingPastTheLastPointEndsTheMission) {
    LoadMission("action: nextObjective");
    // Three steps from index 0 over three points leave the index at 3, one past the last valid
    // one. Code that uses currentPoint to look up a point has to allow for that value.
    for (int i = 0; i < 3; ++i) step->MakeAction();
    EXPECT_EQ(mission->currentPoint, 3);
    // Running out of points does not end the mission at once; it goes through the same delay as
    // endMission.
    EXPECT_FALSE(mission->missionEnded);
    GameSeconds(MissionControl::kEndDelay + 0.1f);
    EXPECT_TRUE(mission->missionEnded);
}

TEST_F(FlowTest, AChainReachesATriggerWhoseStartStepNeverRan) {
    LoadMission("action: none");
    // Inactive since the scene loaded: only the chain can reach it.
    At("/Mission/Late")->GetComponent<MissionTrigger>()->MakeAction();
    // The jump to 2 comes from Late's own goToObjectiveId, since Step is loaded with "none" and is
    // not called here.
    EXPECT_EQ(mission->currentPoint, 2);
    EXPECT_FALSE(Active("/Mission/Late"));
}

TEST_F(FlowTest, ATriggerOutsideAnObjectiveIsSpentAtTheStart) {
    LoadMission("action: none");
    // Stray stands at the top of the scene while Step sits below the object with the
    // MissionControl, and that decides which of them stays active.
    EXPECT_FALSE(Active("/Stray"));
    EXPECT_TRUE(Active("/Mission/Step"));
}

TEST_F(FlowTest, AnEnemyArrivingFiresTheChainAndIsRemovedOthersOnlySpendIt) {
    // The gunman's collider is on the child Body, layer 11, while layer 13 is on the root. The
    // trigger is handed the child and has to find its way up to the root, both to recognise an
    // enemy and to remove the whole of it.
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
    // A member's contact does not call the chain, yet it uses the trigger up, so an enemy coming
    // later would find it inactive.
    At("/Door")->GetComponent<EnemyMissionTrigger>()->OnTriggerEnter(At("/Member")->GetComponent<BoxCollider>());
    EXPECT_EQ(link->calls, 0);
    EXPECT_FALSE(Active("/Door"));

    At("/Gate")->GetComponent<EnemyMissionTrigger>()->OnTriggerEnter(At("/Gunman/Body")->GetComponent<BoxCollider>());
    EXPECT_EQ(link->calls, 1);
    EXPECT_FALSE(Active("/Gate"));
    // Brackets the destroyTime of 0.5 s: the gunman is still there at 0.4 and gone at 0.6. The
    // chain does not wait for the removal.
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
    // The interface is tied to this level's control by hand, before either event fires.
    gui->levelControl = level;
    auto* link = At("/Link")->GetComponent<CountingLink>();
    At("/Start")->GetComponent<EventStarter>()->MakeAction();
    EXPECT_TRUE(level->objectiveMode);
    EXPECT_EQ(link->calls, 1);
    EXPECT_FALSE(Active("/Start"));
    At("/End")->GetComponent<EventStarter>()->MakeAction();
    EXPECT_FALSE(level->objectiveMode);
    // End names the same link as Start, so a count that stays at 1 shows that the closing event
    // leaves its chain alone.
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
    // The contact is passed as null, so this trigger has to act without looking at the collider; a
    // change that reads it would break here.
    At("/Exit")->GetComponent<LevelChangeTrigger>()->OnTriggerEnter(nullptr);
    Purchase::ForceInit();
    EXPECT_EQ(Purchase::GetCache(), 120);
    // The gains are moved, not copied: once 120 has reached Purchase the level's own tally is
    // zero, so a second save has nothing left to pay in.
    EXPECT_EQ(level->purData, Vec3(0));
    // Where the player arrives is kept in static fields, which outlive the level being left and
    // can be read in the next one.
    EXPECT_EQ(LevelControl::telePosition.get(), Vec3(4, 0, 7));
    EXPECT_EQ(LevelControl::teleRotation.get(), 90);
    EXPECT_EQ(LevelControl::teleSector.get(), 2);
    EXPECT_FALSE(Active("/Exit"));
    EXPECT_FALSE(LevelControl::allowPause);

    // The black image gains about 0.9 alpha in 0.9 s, so it is full after about one second. The
    // 0.2 s further on carries the time past that point, and the scene has changed by then.
    GameSeconds(0.9f);
    ASSERT_NE(At("/LoadScreenCanvas"), nullptr);
    EXPECT_NEAR(ImageAt("/LoadScreenCanvas/Black")->color.a, 0.9f, 0.05f);
    GameSeconds(0.2f);
    EXPECT_EQ(world().activeSceneName(), "Next");
    EXPECT_NE(At("/Marker"), nullptr);
}

}  // namespace
