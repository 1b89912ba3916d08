// A level's start-up: the sector it starts in and what it shows, the
// objective it loads, the registry, the portals between sectors and the
// class-wide switch of objective mode.
#include "characters/ai/CharacterAI.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Reflection.h"
#include "hub/terminal/VantarsShelterMenu.h"
#include "level/runtime/LevelControl.h"
#include "level/runtime/MidSectorPortal.h"
#include "tests/level/MemberContent.h"

using namespace eng;
using namespace game;

namespace {

/// Stands in for the camera's reflection add-on, which the GUI tells the
/// shader level.
class ReflectionSwitch : public Component {
public:
    // The body is empty because the scenes only need a receiver for the message, and no check
    // depends on the argument.
    void TurnSSR(bool) {}
};

}  // namespace

// Registration sits at file scope, between the two unnamed namespace blocks. It lets the scene
// text name ReflectionSwitch as a component, and MESSAGE makes TurnSSR callable by name.
COMPONENT(ReflectionSwitch, Component) { MESSAGE(TurnSSR); }

namespace {

// Tests set the LevelControl and VantarsShelterMenu statics first, then load a scene, because the
// level reads them while it starts. What they set on the level itself, such as characterTeam, has
// to come after the load.
class LevelStartTest : public level_test::MemberTest {
protected:
    /// Four sectors, each with its patrol group, and a player standing in
    /// the passage between the portals into sectors 1 and 2.
    void LoadLevel(const std::string& scene = "Works", int startSector = 1, const std::string& extra = "") {
        // The text is spliced by indentation. MemberYaml lines carry two spaces, so they become
        // fields of the "- name: Player" entry just above them. The extra text lands after the
        // last portal and must therefore consist of whole root entries starting with "- name".
        WriteResource("Scenes/" + scene + ".yaml", R"(
- name: _global
  LevelControl: {currentSector: )" + std::to_string(startSector) +
                                                       R"(}
  InGameGUI: {}
- name: _SceneParameters
  SceneParams: {sectorModules: [/S0, /S1, /S2, /S3], levelPatrolPoints: /Patrols}
- name: S0
- name: S1
- name: S2
- name: S3
- name: Patrols
  children:
    - {name: "0", children: [{name: Ring}]}
    - {name: "1", children: [{name: Ring}]}
    - {name: "2", children: [{name: Ring}]}
    - {name: "3", children: [{name: Ring}]}
- name: Player
)" + level_test::MemberYaml(true) + R"(
- name: PlayerCamera
  Camera: {}
  ReflectionSwitch: {}
- name: Portal into 2
  position: [0, 0, 5]
  BoxCollider: {size: [4, 2, 0.4], isTrigger: true}
  MidSectorPortal: {nextSector: 2}
- name: Portal into 1
  position: [0, 0, -5]
  BoxCollider: {size: [4, 2, 0.4], isTrigger: true}
  MidSectorPortal: {nextSector: 1}
)" + extra);
        // ASSERT macros return from the enclosing function, so this helper has to stay void.
        ASSERT_TRUE(world().LoadSceneNow(scene));
        Frames(1);
        level = FindObjectOfType<LevelControl>();
        ASSERT_NE(level, nullptr);
    }

    // Index i of the result is sector i, so {false, true, false, false} means that only S1 is
    // active. The lookups are dereferenced unchecked, so all four roots must exist in the loaded
    // scene.
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (const char* name : {"/S0", "/S1", "/S2", "/S3"}) shown.push_back(Find(name)->activeSelf());
        return shown;
    }
    // The groups under Patrols are named by sector number, so the name "1" identifies the group of
    // sector 1. An empty reference gives "none" instead of a crash.
    std::string PatrolGroup() const {
        Object* group = LevelControl::currentPatrolPoints.get().Get();
        return group ? group->name : "none";
    }
    // Hands the trigger event straight to the portal, so neither the member's position nor a
    // physics step matters. The portal must exist and the member must already have a collider.
    void Enter(const char* portal, Object& member) {
        world().DeliverTrigger(Find(portal), member.GetComponent<Collider>(), true);
    }

    // Null until LoadLevel runs. Each load replaces it, and the object belongs to the scene.
    LevelControl* level = nullptr;
};

TEST_F(LevelStartTest, TheStartSectorAloneIsShownWithItsPatrolGroup) {
    LoadLevel();
    EXPECT_EQ(level->currentSector, 1);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(PatrolGroup(), "1");
    EXPECT_EQ(level->currentLevelCodename, "Works");
    EXPECT_EQ(level->shelterToReturnName, "Shelter");
    EXPECT_EQ(LevelControl::player.get().Get(), Find("Player"));
    EXPECT_TRUE(LevelControl::playerCamera.get().Get());
    EXPECT_TRUE(LevelControl::allowPause);

    // RevealSector changes what is shown and the patrol group but leaves currentSector at 1. Later
    // tests use this to make the shown sector differ from the current one.
    level->RevealSector(3);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(PatrolGroup(), "3");
    EXPECT_EQ(level->currentSector, 1);
}

TEST_F(LevelStartTest, AHandedOverSectorIsUsedOnceAndThenCleared) {
    // Must be set before the load. The handed-over 3 wins over the scene's own currentSector of 1,
    // and start-up then resets it to 0.
    LevelControl::sectorToLoad = 3;
    LoadLevel();
    EXPECT_EQ(level->currentSector, 3);
    EXPECT_EQ(PatrolGroup(), "3");
    EXPECT_EQ(LevelControl::sectorToLoad, 0);

    // The next level (or the hub) starts where its own data says.
    LoadLevel("Yard", 2);
    EXPECT_EQ(level->currentSector, 2);

    // A stored team pose with sector 0 brings the team back to sector 0.
    LevelControl::storeTeamPosition = true;
    // Zero is both a real sector and the value for nothing handed over, and storeTeamPosition
    // tells the two apart. Without the flag the same scene started in its own sector 2; with it, 0
    // wins.
    LevelControl::sectorToLoad = 0;
    LoadLevel("Yard", 2);
    EXPECT_EQ(level->currentSector, 0);
}

TEST_F(LevelStartTest, ObjectiveModeNeedsACodeAndItsTemplate) {
    WriteResource("Prefabs/Objectives/Works/Gate.yaml", "name: Gate\nchildren: [{name: Goal}]\n");
    struct Case {
        std::string code;
        bool objectiveMode;
        int instances;
    };
    // An empty code and a code without a template both leave objective mode off, but "Missing" is
    // still kept as the objective's name.
    for (const Case& c : std::vector<Case>{{"", false, 0}, {"Gate", true, 1}, {"Missing", false, 0}}) {
        VantarsShelterMenu::currentObjectiveName = c.code;
        LoadLevel();
        EXPECT_EQ(level->objectiveMode, c.objectiveMode) << c.code;
        EXPECT_EQ(level->objectiveName, c.code);
        // Goal exists only as a child of the template, so finding it shows that the template was
        // instantiated.
        EXPECT_EQ(Find("Goal") != nullptr, c.instances > 0) << c.code;
    }
}

TEST_F(LevelStartTest, ASceneWithoutParametersIsReportedAndStillKnowsItsHub) {
    expectErrors = true;
    VantarsShelterMenu::currentShelterName = std::string("Bunker");
    WriteResource("Scenes/Bare.yaml", R"(
- name: _global
  LevelControl: {}
  InGameGUI: {}
- name: Player
)" + level_test::MemberYaml(true) + R"(
- name: PlayerCamera
  Camera: {}
  ReflectionSwitch: {}
)");
    // Loaded directly because LoadLevel always writes a _SceneParameters object, the very thing
    // this scene must lack.
    ASSERT_TRUE(world().LoadSceneNow("Bare"));
    Frames(1);
    auto* bare = FindObjectOfType<LevelControl>();
    ASSERT_NE(bare, nullptr);
    EXPECT_TRUE(ErrorMentions("_SceneParameters"));
    EXPECT_EQ(bare->shelterToReturnName, "Bunker");
}

TEST_F(LevelStartTest, AnObjectiveAlreadyInTheSceneIsNotAddedAgain) {
    WriteResource("Prefabs/Objectives/Works/Gate.yaml", "name: Gate\nchildren: [{name: Goal}]\n");
    VantarsShelterMenu::currentObjectiveName = "Gate";
    // The extra root shares the template's name but has no children. One Gate and no Goal
    // afterwards mean the existing object was accepted by name and the template was not
    // instantiated.
    LoadLevel("Works", 1, "- name: Gate\n");
    EXPECT_TRUE(level->objectiveMode);
    int gates = 0;
    for (auto& root : world().roots()) gates += root->name == "Gate";
    EXPECT_EQ(gates, 1);
    EXPECT_EQ(Find("Goal"), nullptr);
}

TEST_F(LevelStartTest, PortalsMoveTheControlledMemberAndShowItsSector) {
    LoadLevel();
    Object& player = *Find("Player");
    auto* ai = player.GetComponent<CharacterAI>();
    level->characterTeam = {Ref<Object>(&player)};

    Enter("Portal into 2", player);
    EXPECT_EQ(level->currentSector, 2);
    EXPECT_EQ(ai->characterInSector, 2);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(PatrolGroup(), "2");

    // Into the sector it is already in: nothing changes.
    level->RevealSector(3);
    // Sector 3 was revealed by hand so that a repeated reveal would be noticed: had the portal
    // acted again, S2 would be showing instead of S3.
    Enter("Portal into 2", player);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false, true}));

    // A member under AI only learns where it stands.
    Object* bot = world().CreateObject("Bot");
    // The layer is what makes the bot count as a member. The crate below has the same collider and
    // CharacterAI but not this layer, and its entry is ignored.
    bot->layer = Layers::kMember;
    bot->AddComponent<BoxCollider>();
    auto* botAi = bot->AddComponent<CharacterAI>();
    Enter("Portal into 1", *bot);
    EXPECT_EQ(botAi->characterInSector, 1);
    EXPECT_EQ(level->currentSector, 2);

    // Something that is not a member root is ignored.
    Object* crate = world().CreateObject("Crate");
    crate->AddComponent<BoxCollider>();
    crate->AddComponent<CharacterAI>();
    Enter("Portal into 1", *crate);
    EXPECT_EQ(level->currentSector, 2);
}

TEST_F(LevelStartTest, APortalIntoTheStaleCurrentSectorStillShowsIt) {
    LoadLevel();
    Object& player = *Find("Player");
    auto* ai = player.GetComponent<CharacterAI>();
    level->characterTeam = {Ref<Object>(&player)};
    // Control went to a member standing in sector 3; the level still says 1.
    ai->characterInSector = 3;
    // The portal's target equals the level's currentSector but not the member's own sector. Only a
    // comparison with the member's sector, 3 against 1, lets the portal act here; comparing with
    // the level would leave S3 on screen.
    level->RevealSector(3);
    Enter("Portal into 1", player);
    EXPECT_EQ(level->currentSector, 1);
    EXPECT_EQ(ai->characterInSector, 1);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false, false}));
}

TEST_F(LevelStartTest, ObjectiveModeSwitchClearsThePool) {
    LoadLevel();
    Object* enemy = world().CreateObject("Pooled enemy");
    level->enemiesOnSector = {Ref<Object>(enemy)};
    LevelControl::enemiesWaitingForRespawn = 2;
    LevelControl::TurnObjectiveMode(true);
    // The pooled object is looked up only after a frame has passed, which lets its destruction
    // finish. The respawn counter below keeps its 2, since the switch clears the pool and not the
    // count.
    Frames(1);
    EXPECT_TRUE(level->objectiveMode);
    EXPECT_TRUE(level->enemiesOnSector.empty());
    EXPECT_EQ(Find("Pooled enemy"), nullptr);
    EXPECT_EQ(LevelControl::enemiesWaitingForRespawn, 2);
}

}  // namespace
