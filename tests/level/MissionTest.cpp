// A mission from its start to its pay: the notes and markers of each
// objective point, advances and jumps, enemy watches, the end screen paid
// once, and the message list and pointers the mission fills.
#include "enemies/base/ProtoEnemy.h"
#include "engine/graphics/Camera.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Reflection.h"
#include "engine/settings/Settings.h"
#include "hub/terminal/VantarsShelterMenu.h"
#include "level/gui/ObjectiveScreenPointer.h"
#include "level/gui/notes/MessageItems.h"
#include "level/gui/notes/NoteHelper.h"
#include "level/mission/MissionControl.h"
#include "level/progress/Purchase.h"
#include "level/runtime/TeamPlacement.h"
#include "missions/chain/ProtoMissionTrigger.h"
#include "missions/doors/DoorLocker.h"
#include "missions/doors/GenericDoor.h"
#include "tests/gui/GuiFixture.h"

#include <cmath>

using namespace eng;
using namespace game;

namespace {

/// The GUI switches the camera's reflections through this; nothing here looks.
class SsrProbe : public Component {
public:
    void TurnSSR(bool) {}
};

/// A chain link that starts a watch of its own when the previous watch ends.
class RewatchTrigger : public ProtoMissionTrigger {
public:
    // The test must fill mission before the trigger fires, since MakeAction uses it unchecked.
    Ref<MissionControl> mission;
    std::vector<Ref<ProtoEnemy>> next;
    int calls = 0;
    void MakeAction() override {
        ++calls;
        // This runs while the mission is still finishing the previous watch, so the mission must
        // not clear its watch list after calling the trigger.
        mission->AddEnemiesToWatch(next);
    }
};

}  // namespace

// Registration names ProtoMissionTrigger as the base, the type through which the mission's
// afterWatchTrigger calls MakeAction.
COMPONENT(RewatchTrigger, ProtoMissionTrigger) {}
COMPONENT(SsrProbe, Component) { MESSAGE(TurnSSR); }

namespace {

// Each test calls LoadMission first, since it sets mission_, the GUI static and the starting
// balance that the checks rely on.
class MissionTest : public gui_test::GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        for (const char* path :
             {"Prefabs/Gui/GameMenu/SimpleSMS.yaml", "Prefabs/Gui/GameMenu/SimpleMMS.yaml",
              "Prefabs/Gui/ScreenElements/ObjectivePointer.yaml", "Prefabs/Gui/ScreenElements/DeathMarker.yaml",
              "Clips/Gui/PointerPulse.yaml", "Textures/Gui/HealthIcon.png", "Textures/Gui/MessageIcon.png",
              "Textures/Gui/PauseIcon.png", "Textures/Gui/RoundButton.png"})
            CopyShipped(path);
        // The three asterisks in GATE come out as a line break in the shown note. The Works set
        // below holds GATE alone, so a mission using that set shows any other code untranslated.
        WriteTable("Settings/SMS/DefaultSMSFile",
                   "Code\tEnglish\nGATE\tReach the gate.***Keep low.\nKEY\tFind the key.\nHELLO\tHi there");
        WriteTable("Settings/SMS/Works", "Code\tEnglish\nGATE\tWorks gate");
    }

    void LoadMission(const std::string& mission = "", const std::string& extra = "") {
        // The mission text is inserted among the MissionControl fields and needs four spaces of
        // indentation; the extra text must be whole root entries. The three points cover a note
        // with one marker, neither note nor marker, and a note with two markers. A marker without
        // a name is called DefaultMarkerName plus its index within the point, so Gate is
        // DefaultMarkerName0 in the first point and DefaultMarkerName1 in the last.
        LoadLevel(R"(
- name: Mission
  MissionControl:
    exp: 40
    cache: 100
    prem: 3
    doorLocks: /Mission/Locks
    objectivePoints:
      - {messageCode: GATE, markers: [{markerTarget: /Gate}]}
      - {showTargetMarker: false}
      - {messageCode: KEY, markers: [{markerName: Key, markerTarget: /Key}, {markerTarget: /Gate}]}
)" + mission + R"(
  children:
    - name: Locks
      children: [{name: Locker, DoorLocker: {lockAtStart: true}}]
- name: Door
  BoxCollider: {size: [1, 2, 0.2], isTrigger: true}
  GenericDoor: {}
  children: [{name: Leaf}]
- {name: Gate, position: [0, 0, 10]}
- {name: Key, position: [5, 0, 5]}
- {name: Enemy A, ProtoEnemy: {}}
- {name: Enemy B, ProtoEnemy: {}}
)" + extra);
        mission_ = At("/Mission")->GetComponent<MissionControl>();
        // Points the static at the fixture's GUI, so that code reaching the GUI through it fills
        // the same lists the tests read.
        LevelControl::gameGui = gui;
        // Taken anew on every load, so a test that loads the mission twice can expect the same
        // gain of 100 each time.
        startCache = Cache();
    }

    // Returns the texts in child order, which is newest first.
    std::vector<std::string> Messages() {
        std::vector<std::string> out;
        for (const auto& child :
             At("/_global/Menu Canvas/MainPanel/MenuDescription/SMS/ObjectivesPanel/ScrollContent")->children()) {
            // A removed entry stays among the children until its destruction is carried out, so
            // entries already marked for it are left out.
            if (child->IsDestroyRequested()) continue;
            out.push_back(child->GetComponentInChildren<Text>(true)->text);
        }
        return out;
    }
    // Follows the array, where the newest pointer comes first. Markers listed as Key and then Gate
    // therefore read back as DefaultMarkerName1, Key.
    std::vector<std::string> Pointers() {
        std::vector<std::string> out;
        for (auto& pointer : gui->objectivePointers) out.push_back(pointer->pointerCode);
        return out;
    }
    // Rereading the save means that a payment counts here only once it has been stored.
    static int Cache() {
        Purchase::ForceInit();  // the wallet reads its balances back from the save
        return Purchase::GetCache();
    }
    std::string LogText() { return TextAt("/_global/GuiCanvas/OnScreen/LogBar/Text")->text; }
    bool EndScreenShown() { return Active("/_global/GuiCanvas/MissionComplete"); }

    // Null until LoadMission runs; the object belongs to the scene.
    MissionControl* mission_ = nullptr;
    int startCache = 0;
};

TEST_F(MissionTest, StartLocksDoorsAndShowsTheFirstNoteAndMarkers) {
    LoadMission();
    // The locks are checked before the start delay is waited out, because doors must be shut from
    // the outset while the note and markers come later.
    EXPECT_TRUE(At("/Mission/Locks/Locker")->GetComponent<DoorLocker>()->locked);
    EXPECT_TRUE(At("/Door")->GetComponent<GenericDoor>()->botsOnly);
    GameSeconds(MissionControl::kStartDelay);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Reach the gate.\nKeep low."});
    EXPECT_EQ(LogText(), "Reach the gate.\nKeep low.");
    EXPECT_EQ(Pointers(), std::vector<std::string>{"DefaultMarkerName0"});
    EXPECT_TRUE(gui->blink);
}

TEST_F(MissionTest, AdvancingWalksThePointsAndTheLastMarkerEndsTheMissionWithOnePay) {
    LoadMission();
    GameSeconds(MissionControl::kStartDelay);

    // A point without a note keeps the old note; one without markers clears them.
    mission_->NextObjectivePoint(0);
    Frames(1);
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_TRUE(Pointers().empty());

    // Zero asks for the next point in order, here from 1 to 2. A nonzero argument is the index to
    // jump to, as the jump test shows with 2.
    mission_->NextObjectivePoint(0);
    Frames(1);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Find the key."});
    EXPECT_EQ(Pointers(), (std::vector<std::string>{"DefaultMarkerName1", "Key"}));

    // One marker left: nothing moves; an unknown name counts as none left.
    mission_->RemoveMarkerByName("Key", nullptr);
    // Two markers minus Key leaves one, so the point stays at 2.
    EXPECT_EQ(mission_->currentPoint, 2);
    // Removing the last marker advances from 2 to 3, which is past the three points and so starts
    // the ending. The end screen appears only after kEndDelay.
    mission_->RemoveMarkerByName("DefaultMarkerName1", At("/Enemy A"));
    EXPECT_EQ(mission_->currentPoint, 3);
    EXPECT_FALSE(EndScreenShown());
    // The extra 0.05 seconds carries the clock clearly past the delay, so rounding in the frame
    // times cannot decide the result.
    GameSeconds(MissionControl::kEndDelay + 0.05f);
    EXPECT_TRUE(EndScreenShown());
    EXPECT_EQ(Cache(), startCache + 100);
    EXPECT_TRUE(mission_->missionSetToEnd);

    // A late end trigger and an advance past the list pay and show nothing more.
    mission_->EndMission();
    mission_->NextObjectivePoint(0);
    // Waits out a whole second end delay, so that a repeated payment would have time to reach the
    // balance.
    GameSeconds(MissionControl::kEndDelay + 0.05f);
    EXPECT_EQ(Cache(), startCache + 100);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Find the key."});
}

TEST_F(MissionTest, JumpShowsThatPointsNoteInTheMissionsMessageSet) {
    LoadMission("    messageSetName: Works");
    GameSeconds(MissionControl::kStartDelay);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Works gate"});
    // Goes from 0 straight to 2 without passing through point 1.
    mission_->NextObjectivePoint(2);
    Frames(1);
    EXPECT_EQ(mission_->currentPoint, 2);
    EXPECT_EQ(Messages(), std::vector<std::string>{"KEY"});  // not in the Works set
}

TEST_F(MissionTest, APointReachedBeforeTheStartShowsItsNoteOnce) {
    LoadMission();
    // Empties the list so that whatever appears afterwards comes from the two calls below.
    gui->RemoveAllMessages();
    mission_->NextObjectivePoint(2);
    // The start must neither return to point 0 nor repeat the note: the list holds the note of
    // point 2 once, and GATE does not appear.
    mission_->StartMission();  // as if its delay ran out only now
    Frames(1);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Find the key."});
    EXPECT_EQ(Pointers(), (std::vector<std::string>{"DefaultMarkerName1", "Key"}));
}

TEST_F(MissionTest, PassingTheLastPointBeforeTheStartShowsNothing) {
    LoadMission();
    gui->RemoveAllMessages();
    gui->CleanObjectivePointerArray();
    // Puts the mission on its last index, so the next advance gives 3 and begins the ending. The
    // late start must then show no note or marker, while the end screen still comes up.
    mission_->currentPoint = 2;
    mission_->NextObjectivePoint(0);
    mission_->StartMission();  // as if its delay ran out only now
    GameSeconds(MissionControl::kEndDelay + 0.05f);
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(Pointers().empty());
    EXPECT_TRUE(EndScreenShown());
}

TEST_F(MissionTest, WatchAdvancesOnceWhenEveryWatchedEnemyIsGone) {
    LoadMission("    afterWatchAction: nextObjective");
    auto* a = At("/Enemy A")->GetComponent<ProtoEnemy>();
    auto* b = At("/Enemy B")->GetComponent<ProtoEnemy>();
    mission_->AddEnemiesToWatch({a, b});
    Frames(2);
    // An enemy ready to respawn counts as gone even though its object still exists. Enemy B
    // remains, so the point does not move yet.
    a->readyToRespawn = true;
    Frames(2);
    EXPECT_EQ(mission_->currentPoint, 0);
    // A destroyed enemy counts as gone too, which covers the second way out of the watch.
    Destroy(&b->object());
    Frames(3);
    EXPECT_EQ(mission_->currentPoint, 1);
    // Further frames would push the point to 2 if the finished watch fired again.
    Frames(3);
    EXPECT_EQ(mission_->currentPoint, 1);
}

TEST_F(MissionTest, WatchStartedByTheAfterWatchTriggerIsKept) {
    LoadMission("    afterWatchAction: activateMissionTrigger");
    Object* holder = world().CreateObject("Rewatch");
    auto* rewatch = holder->AddComponent<RewatchTrigger>();
    rewatch->mission = mission_;
    rewatch->next = {At("/Enemy B")->GetComponent<ProtoEnemy>()};
    mission_->afterWatchTrigger = rewatch;

    // An empty list finishes at once, so the trigger runs and puts Enemy B under watch from inside
    // that ending.
    mission_->AddEnemiesToWatch({});
    Frames(2);
    EXPECT_EQ(rewatch->calls, 1);
    // The mission must still be in its watching action. If it reset its state after calling the
    // trigger, the new watch would be lost and the second call below would never come.
    EXPECT_EQ(mission_->currentAction, ACTION_OF(mission_, WatchEnemies));
    At("/Enemy B")->GetComponent<ProtoEnemy>()->readyToRespawn = true;
    Frames(1);
    EXPECT_EQ(rewatch->calls, 2);
}

TEST_F(MissionTest, StartPositionPlacesTheTeamOnTheMeshWithAScatter) {
    // The floor box is 1 high and centred at -0.5, so its top lies at height 0, level with the
    // team. It reaches 10 units each way from the centre, which covers both the members at -5 and
    // the start point at (2, 0, 3).
    LoadMission("", R"(
- {name: Start, position: [2, 0, 3], rotation: [0, 90, 0]}
- {name: Floor, layer: Level, position: [0, -0.5, 0], BoxCollider: {size: [20, 1, 20]}}
- {name: Walker, position: [-5, 0, -5], NavMeshAgent: {}, CharacterAI: {botId: 1}}
- {name: Standing, position: [-5, 0, -5], NavMeshAgent: {}, CharacterAI: {botId: 2}}
- {name: Second, position: [-5, 0, -5], NavMeshAgent: {}, CharacterAI: {botId: 3}})");
    Object* walker = At("/Walker");
    Object* standing = At("/Standing");
    Object* second = At("/Second");
    // Set to a sector other than the mission's 2, so the check at the end proves it was
    // overwritten.
    walker->GetComponent<CharacterAI>()->characterInSector = 3;
    // A disabled agent stands for a member off the mesh. The walker keeps its agent on, so both
    // kinds of placement are exercised.
    standing->GetComponent<NavMeshAgent>()->SetEnabled(false);
    second->GetComponent<NavMeshAgent>()->SetEnabled(false);
    // Order matters: Standing comes before Second, so it takes the exact start point and Second
    // has to step aside.
    LevelControl::staticTeam = std::vector<Ref<Object>>{walker, standing, second};
    mission_->startPosition = At("/Start");
    mission_->startSectorId = 2;
    // The fixture's gamepad has no motion input to turn the camera with.
    At("/_global")->GetComponent<LevelControl>()->vantarGamepad = nullptr;
    mission_->ChangeStartPosition();

    const Vec3 start = At("/Start")->position();
    EXPECT_EQ(standing->position(), start);
    // The one on the mesh, and the second one off it, stand apart beside the point.
    for (Object* aside : {walker, second}) {
        const Vec3 offset = aside->position() - start;
        // The scatter is bounded on each axis separately, so the straight distance may exceed
        // kStartScatter on a diagonal. The small tolerances absorb float rounding.
        EXPECT_LE(std::abs(offset.x), MissionControl::kStartScatter + 1e-4f);
        EXPECT_LE(std::abs(offset.z), MissionControl::kStartScatter + 1e-4f);
        EXPECT_NEAR(offset.y, 0, 1e-3f);
        EXPECT_GE(glm::length(offset), team_placement::kMemberSpacing - 1e-4f) << aside->name;
    }
    // The two scattered members must also keep their distance from each other and not just from
    // the one on the point.
    EXPECT_GE(glm::distance(walker->position(), second->position()), team_placement::kMemberSpacing - 1e-4f);
    for (Object* member : {walker, standing, second}) {
        EXPECT_NEAR(math::EulerAngles(member->rotation()).y, 90, 0.01f);
        EXPECT_EQ(member->GetComponent<CharacterAI>()->characterInSector, 2);
    }
    EXPECT_TRUE(walker->GetComponent<NavMeshAgent>()->enabled());
    EXPECT_EQ(At("/_global")->GetComponent<LevelControl>()->currentSector, 2);
}

TEST_F(MissionTest, MessagesStackNewestFirstAndRemovalStopsAtAPicture) {
    LoadMission();
    GameSeconds(MissionControl::kStartDelay);  // the GATE note
    NoteHelper::AddSMS("HELLO");
    // The log line differs by source: a mission note is repeated there in full, while a plain SMS
    // leaves only this notice.
    EXPECT_EQ(LogText(), "ADDNEWSMS");
    NoteHelper::AddMMS("KEY", nullptr);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Find the key.", "Hi there", "Reach the gate.\nKeep low."}));

    // The search goes from the newest message down and stops at the picture message on top, so it
    // never reaches HELLO.
    NoteHelper::RemoveNote("HELLO");  // below the picture message: stays
    Frames(1);
    EXPECT_EQ(Messages().size(), 3u);

    NoteHelper::RemoveAllNotes();
    // The removal covers only the notes present when it was called, so marking has to happen at
    // once and not at the end of the frame.
    NoteHelper::AddSMS("HELLO");  // added after the call in the same frame: stays
    Frames(1);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Hi there"});
    // No picture message lies above HELLO any more, so the same call now removes it.
    NoteHelper::RemoveNote("HELLO");
    Frames(1);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(MissionTest, PointerFollowsItsTargetWithDistanceFadeAndEdgeMargin) {
    LoadMission();
    Object* camera = At("/PlayerCamera");
    camera->AddComponent<Camera>();
    LevelControl::playerCamera = camera->GetComponent<Camera>();
    Object* target = world().CreateObject("Target");
    gui->CleanObjectivePointerArray();
    gui->AddObjectivePointer("T", target);
    gui->AddObjectivePointer("T", target);  // the same name retargets
    ASSERT_EQ(gui->objectivePointers.size(), 1u);
    ObjectiveScreenPointer* pointer = gui->objectivePointers[0].Get();
    Frames(1);

    struct Case {
        Vec3 at;
        const char* text;
        float alpha;
    };
    // Sideways offset that puts a target 4 units ahead at 75 degrees from the view axis: tan 75 is
    // about 3.73, giving about 14.9. The pointer is half faded at that angle.
    const float off75 = std::tan(glm::radians(75.0f)) * 4;
    // Halves round to the even number, so 12.5 gives 12 and 13.5 gives 14. An empty text means the
    // distance is not compared. A target behind the camera still shows its distance but is fully
    // faded.
    for (const Case& c : {Case{{0, 0, 12.5f}, "12m", 1}, Case{{0, 0, 13.5f}, "14m", 1}, Case{{off75, 0, 4}, "", 0.5f},
                          Case{{0, 0, -10}, "10m", 0}}) {
        target->SetPosition(c.at);
        Frames(1);
        if (*c.text) {
            EXPECT_EQ(pointer->distance->text, c.text);
        }
        // The fade may run below zero behind the camera, so that case asks only for a value not
        // above 0.
        if (c.alpha > 0)
            EXPECT_NEAR(pointer->pointerImage->color.a, c.alpha, 0.01f);
        else
            EXPECT_LE(pointer->pointerImage->color.a, 0);
    }
    // Far to the right the pointer keeps 3 % of the screen width from the edge.
    target->SetPosition({100, 0, 10});
    Frames(1);
    // Three percent of 1280 is 38.4, so the pointer stops at 1241.6.
    EXPECT_FLOAT_EQ(pointer->object().position().x, 1280 - 1280 * 0.03f);

    // The result is the number of pointers left, except that an unknown name gives 0 although one
    // pointer remains. A mission reading that 0 treats its point as finished.
    EXPECT_EQ(gui->RemoveObjectivePointer("unknown"), 0);
    EXPECT_EQ(gui->objectivePointers.size(), 1u);
    EXPECT_EQ(gui->RemoveObjectivePointer("T"), 0);
    EXPECT_TRUE(gui->objectivePointers.empty());
}

TEST_F(MissionTest, DeathMarkersAreNamedByCharacterAndTheDeathPanelClearsThem) {
    LoadMission();
    gui->AddDeathMarker("2", At("/Gate"));
    gui->AddDeathMarker("3", At("/Key"));
    ASSERT_EQ(gui->deathMarkers.size(), 2u);
    // New markers go to the front, so the one added last is at index 0.
    EXPECT_EQ(gui->deathMarkers[0]->pointerCode, "3");
    // One marker is left after the removal, and that count is the result.
    EXPECT_EQ(gui->RemoveDeathMarker("2"), 1);
    gui->ShowDeathScreen();
    EXPECT_TRUE(gui->deathMarkers.empty());
}

TEST_F(MissionTest, EndRecordsTheObjectiveOnceAndADebugObjectiveNever) {
    WriteTable("Settings/ShelterObjectivesList", "Group:Objectives\nWorks:OBJA*OBJB");
    VantarsShelterMenu::currentShelterName = std::optional<std::string>("Shelter");
    VantarsShelterMenu::currentObjectiveName = std::string("OBJA");
    // Both rounds expect the same payment and end screen; only the record of the finished
    // objective depends on the debug flag.
    for (bool debug : {true, false}) {
        SCOPED_TRACE(debug ? "debug" : "story");
        LoadMission();
        // Cleared after the load and before the mission ends, so each round sees only its own
        // record.
        Settings::DeleteKey("ShelterObjGroup");
        At("/_global")->GetComponent<LevelControl>()->debugObjective = debug;
        // The objective is recorded here and again by EndMission. A stored value of exactly OBJA
        // shows that the second call did not append it twice.
        mission_->SaveMissionEnd();  // a character unlock records it early
        mission_->EndMission();
        GameSeconds(MissionControl::kEndDelay + 0.05f);
        EXPECT_TRUE(EndScreenShown());
        EXPECT_EQ(Cache(), startCache + 100);
        EXPECT_EQ(Settings::GetString("ShelterObjGroup"), debug ? "" : "OBJA");
    }
}

}  // namespace
