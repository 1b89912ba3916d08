// The base terminal on the shipped "Shelter" scene: opening it, the lists it
// shows for the saved progress, the launch behind the splash, and the
// progress that a finished objective leaves in the save, across a restart.
#include "characters/member/MotorMotionInput.h"
#include "engine/input/AxisConfig.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/Time.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "hub/splash/SplashScreen.h"
#include "hub/terminal/VantarsObjectiveItem.h"
#include "hub/terminal/VantarsShelterMenu.h"
#include "level/common/Language.h"
#include "level/gui/InGameGUI.h"
#include "level/runtime/LevelControl.h"
#include "level/runtime/TeamLoader.h"
#include "level/text/GetTranslate.h"
#include "tests/hub/ShelterFixture.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

using namespace eng;
using namespace game;
namespace fs = std::filesystem;

// Registered once for every test of the hub that loads the shipped scene.
namespace shelter_test {
// The fixture inserts this component's name into its copy of Shelter.yaml, ahead of the Camera
// entry, so the class name here and the inserted text must stay the same.
COMPONENT(HubReflectionSwitch, eng::Component) { MESSAGE(TurnSSR); }
}  // namespace shelter_test

namespace {

using ShelterTerminalTest = shelter_test::ShelterTest;

// Writes the two save keys and nothing else. The menu also keeps class-wide copies, so a test that
// changes the progress under a loaded hub calls GetSavedData when it depends on
// lastClearedObjGroup.
void SaveProgress(int group, const std::string& cleared) {
    Settings::SetInt("ShelterLastClearedGroup", group);
    Settings::SetString("ShelterObjGroup", cleared);
}

/// The codes of the list's entries, in order.
std::vector<std::string> Listed() {
    // Needs the hub loaded, since the content object is used unchecked. The list panel need not
    // have been opened, and children without an objective item are skipped.
    std::vector<std::string> codes;
    Object* content = World::Get().Find("/ShelterMenu/ShelterCanvas/List/Scroll/Content");
    for (const auto& child : content->children())
        if (auto* item = child->GetComponent<VantarsObjectiveItem>()) codes.push_back(item->code);
    return codes;
}

TEST_F(ShelterTerminalTest, FreshSaveOpensOnTheFirstGroupAndChoosesItsObjective) {
    VantarsShelterMenu* menu = LoadShelter();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(*VantarsShelterMenu::currentShelterName.get(), "Shelter");
    // Loading the hub on an empty save writes both keys. The defaults -1 and "x" differ from the
    // expected 0 and "", so a missing key can't pass for a stored one.
    EXPECT_TRUE(Settings::HasKey("ShelterLastClearedGroup"));
    EXPECT_EQ(Settings::GetInt("ShelterLastClearedGroup", -1), 0);
    EXPECT_TRUE(Settings::HasKey("ShelterObjGroup"));
    EXPECT_EQ(Settings::GetString("ShelterObjGroup", "x"), "");
    EXPECT_EQ(TextAt(std::string(kCanvas) + "/Main/Caption"), "Base terminal");

    // What the terminal's action point calls.
    menu->OpenShelterMenu();
    EXPECT_TRUE(Active(kCanvas));
    EXPECT_TRUE(Active(std::string(kCanvas) + "/Main"));
    EXPECT_FALSE(Active(std::string(kCanvas) + "/List"));
    EXPECT_FALSE(Active("/Terminal"));
    EXPECT_FALSE(LevelControl::allowPause.get());
    EXPECT_TRUE(LevelControl::gameGui.get()->pauseStatus);

    Click(std::string(kCanvas) + "/Main/Missions");
    EXPECT_TRUE(Active(std::string(kCanvas) + "/List"));
    // Listing also chooses: with no entry tapped, the first one becomes the current objective and
    // fills in the level and the member limit checked below.
    EXPECT_EQ(Listed(), std::vector<std::string>{"OBJTHIEF"});
    EXPECT_EQ(VantarsShelterMenu::objectivesInGroup.get(), 1);
    EXPECT_EQ(VantarsShelterMenu::currentObjectiveName.get(), "OBJTHIEF");
    EXPECT_EQ(VantarsShelterMenu::membersInMission.get(), 2);
    EXPECT_EQ(VantarsShelterMenu::levelToLoad.get(), "Works");
    // A caption with no translation would show its code, so the title must differ from OBJTHIEF.
    EXPECT_NE(TextAt(std::string(kCanvas) + "/List/Title"), "OBJTHIEF");
    EXPECT_NE(TextAt(std::string(kCanvas) + "/List/Description").find("ore ledger"), std::string::npos);

    Click(std::string(kCanvas) + "/Main/Close");
    EXPECT_FALSE(Active(kCanvas));
    EXPECT_TRUE(LevelControl::allowPause.get());
    Frames(60);  // 1.2 s: the terminal returns after 1 s
    EXPECT_TRUE(Active("/Terminal"));
}

// Each refusal is tried alone. The zoom is cleared before the pause is forbidden, so the second
// refusal can only come from allowPause.
TEST_F(ShelterTerminalTest, OpeningIsRefusedWhileZoomedOrWhileThePauseIsForbidden) {
    VantarsShelterMenu* menu = LoadShelter();
    ASSERT_NE(menu, nullptr);
    MotorMotionInput* motion = menu->gameGui->motion.Get();
    ASSERT_NE(motion, nullptr);
    motion->zoomed = true;
    menu->OpenShelterMenu();
    EXPECT_FALSE(Active(kCanvas));
    motion->zoomed = false;
    LevelControl::allowPause = false;  // as during a splash
    menu->OpenShelterMenu();
    EXPECT_FALSE(Active(kCanvas));
    EXPECT_TRUE(Active("/Terminal"));
}

TEST_F(ShelterTerminalTest, ListsFollowTheSavedGroup) {
    struct Case {
        int group;
        std::string cleared;
        std::vector<std::string> objectives, arenas;
        std::string chosenArena;  // after the arena list; "" keeps the objective's choice
    };
    // The saved group picks the objectives and the recorded codes are left out: group 1 holds
    // OBJCHARGE and OBJGIANT, and with OBJCHARGE recorded only OBJGIANT remains. The arena stays
    // listed from group 1 on, whatever is recorded.
    const Case cases[] = {
        {0, "", {"OBJTHIEF"}, {}, ""},
        {1, "", {"OBJCHARGE", "OBJGIANT"}, {"ARENAYARD"}, "ARENAYARD"},
        {1, "OBJCHARGE", {"OBJGIANT"}, {"ARENAYARD"}, "ARENAYARD"},
        {2, "", {"OBJCHIEF"}, {"ARENAYARD"}, "ARENAYARD"},
        {3, "", {}, {"ARENAYARD"}, "ARENAYARD"},  // every group cleared
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("group " + std::to_string(c.group) + " cleared \"" + c.cleared + "\"");
        // The menu's choice and progress are class-wide and outlive a scene load, so they are
        // dropped before each case; otherwise one case could pass on what the case before it left.
        VantarsShelterMenu::ForgetRun();
        SaveProgress(c.group, c.cleared);
        VantarsShelterMenu* menu = LoadShelter();
        ASSERT_NE(menu, nullptr);
        menu->OpenShelterMenu();
        Click(std::string(kCanvas) + "/Main/Missions");
        Frames(1);
        EXPECT_EQ(Listed(), c.objectives);
        std::string chosen = c.objectives.empty() ? "" : c.objectives.front();
        // For group 3 the expected name is empty, so an ARENAYARD kept from the case before would
        // fail here.
        EXPECT_EQ(VantarsShelterMenu::currentObjectiveName.get(), chosen);

        Click(std::string(kCanvas) + "/Main/Arenas");
        Frames(1);
        EXPECT_EQ(Listed(), c.arenas);
        // An empty arena list must not wipe the choice: in group 0 OBJTHIEF stays current, while
        // in group 1 ARENAYARD takes over from the mission entry.
        EXPECT_EQ(VantarsShelterMenu::currentObjectiveName.get(), c.chosenArena.empty() ? chosen : c.chosenArena);
    }
}

TEST_F(ShelterTerminalTest, TappingAnEntryChoosesIt) {
    SaveProgress(1, "");
    VantarsShelterMenu* menu = LoadShelter();
    ASSERT_NE(menu, nullptr);
    menu->OpenShelterMenu();
    Click(std::string(kCanvas) + "/Main/Missions");
    Object* content = world().Find(std::string(kCanvas) + "/List/Scroll/Content");
    ASSERT_EQ(content->childCount(), 2);
    // Listing has already chosen the first entry, so the second one is tapped; otherwise the test
    // would pass without the tap doing anything.
    content->GetChild(1)->GetComponent<Button>()->onClick.Invoke();
    EXPECT_EQ(VantarsShelterMenu::currentObjectiveName.get(), "OBJGIANT");
    EXPECT_EQ(VantarsShelterMenu::levelToLoad.get(), "Quarry");
    EXPECT_EQ(VantarsShelterMenu::membersInMission.get(), 3);
}

TEST_F(ShelterTerminalTest, StartFadesTheSplashInAndLoadsTheMissionOneSecondLater) {
    // Three members are stored while the mission takes two, so the launch has to trim the team and
    // write the shorter one back.
    Settings::SetString(TeamLoader::kTeamKey, "0:1:4");
    VantarsShelterMenu* menu = LoadShelter();
    ASSERT_NE(menu, nullptr);
    menu->OpenShelterMenu();
    Click(std::string(kCanvas) + "/Main/Missions");
    Click(std::string(kCanvas) + "/List/Next");
    EXPECT_TRUE(Active(std::string(kCanvas) + "/Team"));
    Click(std::string(kCanvas) + "/Team/Start");

    EXPECT_FALSE(Active(kCanvas));
    // Checked before any frame runs: the press itself closes the menu and starts the splash, while
    // the hub stays the active scene.
    EXPECT_EQ(SplashScreen::fadeTime.get(), SplashScreen::kFadeInSeconds);
    EXPECT_TRUE(Active("/LoadScreenCanvas/Black"));
    // OBJTHIEF allows two and brings Mira along by force: the third stored
    // member stays home, and the launch stores the team it takes.
    ASSERT_TRUE(TeamLoader::team.get().has_value());
    ASSERT_EQ(TeamLoader::team.get()->size(), 2u);
    EXPECT_EQ((*TeamLoader::team.get())[1].memberId, 1);
    EXPECT_EQ(Settings::GetString(TeamLoader::kTeamKey), "0:1");

    Frames(40);  // 0.8 s
    EXPECT_EQ(world().activeSceneName(), "Shelter");
    // 40 and 15 frames of 0.02 s make 1.1 s since the press, just past the one-second delay.
    Frames(15);
    EXPECT_EQ(world().activeSceneName(), "Works");
    // The choice has to survive the scene change, because EndObjective learns from
    // currentObjectiveName which objective was finished.
    EXPECT_EQ(VantarsShelterMenu::currentObjectiveName.get(), "OBJTHIEF");
}

TEST_F(ShelterTerminalTest, BackFromTheTeamPanelReturnsToTheListInMissionMode) {
    VantarsShelterMenu* menu = LoadShelter();
    ASSERT_NE(menu, nullptr);
    menu->OpenShelterMenu();
    // Showing the panel by its id skips the Missions button, so the menu is not in mission mode
    // and Back leads to the main panel. The second round goes through Missions first and ends on
    // the list.
    menu->ShowPanelById(VantarsShelterMenu::kTeamPanel);
    Click(std::string(kCanvas) + "/Team/Back");
    EXPECT_TRUE(Active(std::string(kCanvas) + "/Main"));
    Click(std::string(kCanvas) + "/Main/Missions");
    menu->ShowPanelById(VantarsShelterMenu::kTeamPanel);
    Click(std::string(kCanvas) + "/Team/Back");
    EXPECT_TRUE(Active(std::string(kCanvas) + "/List"));
}

// Only a code of the current group that is not recorded yet counts; the
// group advances once all of its codes are in.
TEST_F(ShelterTerminalTest, EndObjectiveRecordsOnlyNewCodesOfTheCurrentGroup) {
    VantarsShelterMenu* menu = LoadShelter();
    ASSERT_NE(menu, nullptr);
    // The save is changed after the hub has already read group 0. OBJCHARGE can count below only
    // if EndObjective works from the save and not from what was read at load.
    SaveProgress(1, "");
    struct Step {
        std::string code;
        int group;
        std::string cleared;
    };
    // The steps share one save, so their order matters. OBJGIANT completes the pair begun by
    // OBJCHARGE, which moves the group to 2 and empties the record; OBJCHIEF is alone in group 2
    // and moves it to 3, where no code is left to match.
    const Step steps[] = {
        {"OBJCHARGE", 1, "OBJCHARGE"}, {"OBJCHARGE", 1, "OBJCHARGE"},                       // a repeat
        {"ARENAYARD", 1, "OBJCHARGE"},                                                      // an arena
        {"", 1, "OBJCHARGE"},                                                               // free play
        {"OBJTHIEF", 1, "OBJCHARGE"},                                                       // an earlier group's
        {"OBJGIANT", 2, ""},           {"OBJCHIEF", 3, ""},           {"OBJCHIEF", 3, ""},  // nothing left to clear
    };
    for (const Step& s : steps) {
        SCOPED_TRACE("end \"" + s.code + "\"");
        VantarsShelterMenu::currentObjectiveName = s.code;
        VantarsShelterMenu::EndObjective();
        EXPECT_EQ(Settings::GetInt("ShelterLastClearedGroup"), s.group);
        EXPECT_EQ(Settings::GetString("ShelterObjGroup"), s.cleared);
    }
}

TEST_F(ShelterTerminalTest, EndObjectiveCountsTheGroupFromTheListNotTheLastListing) {
    SaveProgress(1, "");
    ASSERT_NE(LoadShelter(), nullptr);
    // The list was never shown in this run, so the size last listed is 0.
    ASSERT_EQ(VantarsShelterMenu::objectivesInGroup.get(), 0);
    VantarsShelterMenu::currentObjectiveName = std::string("OBJGIANT");
    VantarsShelterMenu::EndObjective();
    // One code of two is recorded, so the group stays at 1. Measured against the listed size of 0,
    // that single code could pass for the whole group.
    EXPECT_EQ(Settings::GetInt("ShelterLastClearedGroup"), 1);
    EXPECT_EQ(Settings::GetString("ShelterObjGroup"), "OBJGIANT");
}

TEST_F(ShelterTerminalTest, SetPreviousMissionStepsBackButNotBelowTheFirstGroup) {
    VantarsShelterMenu* menu = LoadShelter();
    ASSERT_NE(menu, nullptr);
    menu->SetPreviousMission();
    // The default -9 shows that a 0 is really stored, and not a negative group or no key at all.
    EXPECT_EQ(Settings::GetInt("ShelterLastClearedGroup", -9), 0);
    EXPECT_EQ(VantarsShelterMenu::lastClearedObjGroup.get(), 0);

    SaveProgress(2, "");
    // The loaded hub still holds group 0 in its class-wide copy; this reads the new save into it
    // before stepping back from 2 to 1.
    VantarsShelterMenu::GetSavedData();
    menu->SetPreviousMission();
    EXPECT_EQ(Settings::GetInt("ShelterLastClearedGroup"), 1);
    // The menu was never opened here, so SetPreviousMission itself has to refill the list for the
    // group it steps back to.
    EXPECT_EQ(Listed(), (std::vector<std::string>{"OBJCHARGE", "OBJGIANT"}));
}

TEST_F(ShelterTerminalTest, AClearedObjectiveStaysClearedAfterARestart) {
    VantarsShelterMenu* menu = LoadShelter();
    ASSERT_NE(menu, nullptr);
    menu->OpenShelterMenu();
    Click(std::string(kCanvas) + "/Main/Missions");
    ASSERT_EQ(VantarsShelterMenu::currentObjectiveName.get(), "OBJTHIEF");
    // The mission scene ends it, then the program quits.
    VantarsShelterMenu::EndObjective();
    world().Reset();
    Settings::Close();
    // With the class-wide copy dropped, the group checked after the reload can only come from the
    // reopened save.
    VantarsShelterMenu::ForgetRun();

    OpenSave();
    menu = LoadShelter();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(VantarsShelterMenu::lastClearedObjGroup.get(), 1);
    menu->OpenShelterMenu();
    Click(std::string(kCanvas) + "/Main/Missions");
    EXPECT_EQ(Listed(), (std::vector<std::string>{"OBJCHARGE", "OBJGIANT"}));
}

// Every menu text and the listed objective read in each shipped language, and
// no two languages give the same caption or description (a text missing from
// one language would fall back to the English one).
TEST_F(ShelterTerminalTest, TheMenuAndItsListReadInEveryLanguage) {
    std::set<std::string> captions, entries, descriptions;
    for (std::string_view language : language::kAll) {
        SCOPED_TRACE(std::string(language));
        Settings::SetString("Language", std::string(language));
        // The language is set and the earlier run forgotten before the hub loads again, so the
        // texts are built afresh for this language.
        VantarsShelterMenu::ForgetRun();
        VantarsShelterMenu* menu = LoadShelter();
        ASSERT_NE(menu, nullptr);
        menu->OpenShelterMenu();
        Click(std::string(kCanvas) + "/Main/Missions");
        Object* canvas = world().Find(kCanvas);
        // Passing true takes in the labels of inactive panels too; only the list panel has been
        // opened at this point.
        for (Text* label : canvas->GetComponentsInChildren<Text>(true)) {
            const std::string& shown = label->text;
            // rfind with position 0 can match only at the start, so these are prefix tests: a
            // label beginning with TERM or OBJ is an untranslated code, while the same letters
            // further on are allowed.
            EXPECT_TRUE(shown.rfind("TERM", 0) != 0 && shown.rfind("OBJ", 0) != 0 && shown != "MENUBACK")
                << label->object().name << " shows the code " << shown;
        }
        std::string description = TextAt(std::string(kCanvas) + "/List/Description");
        EXPECT_FALSE(description.empty());
        descriptions.insert(description);
        captions.insert(TextAt(std::string(kCanvas) + "/Main/Caption"));
        entries.insert(TextAt(std::string(kCanvas) + "/List/Scroll/Content/ObjectiveEntry/Label"));
    }
    // A set keeps equal texts once, so its size reaches the number of languages only if each
    // language gave a text of its own.
    for (const auto* seen : {&captions, &entries, &descriptions}) EXPECT_EQ(seen->size(), language::kAll.size());
}

}  // namespace
