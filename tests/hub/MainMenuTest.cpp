// The main menu as it starts and as it leaves: first run, translation, new
// game and continue, difficulty, render scale, the resource test and the wipe.
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "hub/menu/MainMenu.h"
#include "hub/terminal/VantarsShelterMenu.h"
#include "level/runtime/TeamLoader.h"
#include "tests/hub/FrontEndFixture.h"

using namespace eng;
using namespace game;

namespace {

class MainMenuTest : public frontend_test::FrontEndTest {
protected:
    // Looks the menu up anew at each call, because SetNewLang and WipeData reload the scene and a
    // kept reference would then point at a destroyed object. The scene must already be loaded, as
    // a failed lookup is not checked.
    MainMenu& Menu() { return *world().Find("/Menu")->GetComponent<MainMenu>(); }
};

// No Language key is stored, which is what makes this a first run.
TEST_F(MainMenuTest, FirstRunAsksForALanguageAndTranslatesNothing) {
    ASSERT_TRUE(LoadMenu());
    EXPECT_TRUE(Active("/Menu/FirstLanguage"));
    EXPECT_FALSE(Active("/Menu/MainPart"));
    EXPECT_FALSE(Active("/Menu/ResourcesPanel"));
    EXPECT_EQ(TextAt("/Menu/MainPart/Start/Label"), "STARTNEWGAME");
    EXPECT_FALSE(Settings::HasKey("OrigSceenWidth"));  // the resolution is left alone

    // Choosing a language writes it and starts the menu anew, translated.
    Menu().SetNewLang("Russian");
    // The reload lands in the next frame, so the panels and labels below belong to a new menu.
    Frames(1);
    EXPECT_EQ(Settings::GetString("Language"), "Russian");
    EXPECT_TRUE(Active("/Menu/MainPart"));
    EXPECT_EQ(TextAt("/Menu/MainPart/Start/Label"), "Новая игра");
    EXPECT_EQ(TextAt("/Menu/MainPart/Caption"), "Настройки");
    // The key absent on the first run is written once a language is known.
    EXPECT_TRUE(Settings::HasKey("OrigSceenWidth"));
}

TEST_F(MainMenuTest, MenuTranslatorFallsBackToEnglishThenToTheCode) {
    // Sets the static language directly: the translator works from the language files and needs no
    // loaded menu.
    MainMenu::chosenLanguage = std::string("Russian");
    EXPECT_EQ(MainMenu::GetMenuTranslatedString("STARTNEWGAME"), "Новая игра");
    EXPECT_EQ(MainMenu::GetMenuTranslatedString("EASYTEXT"), "Easy");  // an empty Russian text
    // A code found in neither language comes back unchanged.
    EXPECT_EQ(MainMenu::GetMenuTranslatedString("NOSUCHCODE"), "NOSUCHCODE");
}

TEST_F(MainMenuTest, NewGameAsksForTheDifficultyAndLoadsTheIntroBehindTheSplash) {
    Settings::SetString("Language", "English");
    ASSERT_TRUE(LoadMenu());
    EXPECT_EQ(TextAt("/Menu/MainPart/Start/Label"), "New game");
    // No Difficulty key is stored yet, so the line shows the default, Normal.
    EXPECT_EQ(TextAt("/Menu/SettingsPart/DiffLine"), "Difficulty: Normal");
    EXPECT_EQ(TextAt("/Menu/SettingsPart/LangLine"), "Language: English");
    EXPECT_EQ(TextAt("/Menu/SettingsPart/ProfileLine"), "Gamepad: Standard");

    Menu().StartButton();
    EXPECT_TRUE(Active("/Menu/DiffSelect"));
    EXPECT_FALSE(Active("/Menu/MainPart"));
    Menu().SetDifficultyAndStart(2);
    EXPECT_EQ(Settings::GetInt("Difficulty"), 2);
    // The load waits about a second behind the splash: at 0.9 s the menu is still the active
    // scene, at 1.1 s the intro has replaced it.
    Seconds(0.9f);
    EXPECT_EQ(world().activeSceneName(), "MainMenu");
    Seconds(0.2f);
    EXPECT_EQ(world().activeSceneName(), "Intro");
}

TEST_F(MainMenuTest, SavedRunContinuesToTheHubWithoutTheDifficultyPanel) {
    Settings::SetString("Language", "English");
    // This key alone turns the label from New game to Continue and the target from Intro to
    // Shelter.
    Settings::SetInt("LoadToShelter", 1);
    ASSERT_TRUE(LoadMenu());
    EXPECT_EQ(TextAt("/Menu/MainPart/Start/Label"), "Continue");
    Menu().StartButton();
    EXPECT_FALSE(Active("/Menu/DiffSelect"));
    Seconds(1.1f);
    EXPECT_EQ(world().activeSceneName(), "Shelter");
}

TEST_F(MainMenuTest, DifficultyFromTheSettingsOnlyChangesTheKeyAndTheLine) {
    Settings::SetString("Language", "English");
    ASSERT_TRUE(LoadMenu());
    // Opened this way, the panel leads back to the settings after a choice. Opened by StartButton,
    // the same SetDifficultyAndStart call starts the game.
    Menu().OpenDiffPanel(true);
    EXPECT_FALSE(Active("/Menu/SettingsPart"));
    Menu().SetDifficultyAndStart(0);
    EXPECT_TRUE(Active("/Menu/SettingsPart"));
    EXPECT_FALSE(Active("/Menu/DiffSelect"));
    EXPECT_EQ(TextAt("/Menu/SettingsPart/DiffLine"), "Difficulty: Easy");
    // Twice as long as a new game takes to leave the menu, so a start scheduled by mistake would
    // show here.
    Seconds(2);
    EXPECT_EQ(world().activeSceneName(), "MainMenu");
}

TEST_F(MainMenuTest, RenderScaleAppliesAtTheNextSceneChange) {
    struct Case {
        const char* name;
        bool stored;
        float scale;
        glm::ivec2 expected;
    };
    // At 0.5 the size is 1920 * 0.5 = 960 by 1080 * 0.5 = 540. At 0.9 it stays 1920 by 1080 rather
    // than shrinking to 1728 by 972. The scale of an absent case is not used.
    const Case cases[] = {
        {"absent: written as 1", false, 0, {1920, 1080}},
        {"half", true, 0.5f, {960, 540}},
        {"0.9 keeps the first size", true, 0.9f, {1920, 1080}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the case before stored. The language must be set again afterwards, or the
        // menu would take the first-run path, which leaves the resolution alone.
        Settings::DeleteAll();
        Settings::SetString("Language", "English");
        // A stored first size keeps the expected numbers independent of the screen the test runs
        // on.
        Settings::SetInt("OrigSceenWidth", 1920);
        Settings::SetInt("OrigSceenHeight", 1080);
        if (c.stored) Settings::SetFloat("ResolutionSet", c.scale);
        ASSERT_TRUE(LoadMenu());
        // In the last case this also undoes the 960 by 540 left by the case before it.
        EXPECT_EQ(Screen::size(), glm::ivec2(1920, 1080));  // the menu restores the first size
        // Called directly, this changes the size at once and the scene in the next frame, without
        // the splash delay of StartButton.
        Menu().LoadLevel();
        EXPECT_EQ(Screen::size(), c.expected);
        if (!c.stored) {
            EXPECT_EQ(Settings::GetFloat("ResolutionSet"), 1);
        }
        Frames(1);  // the next scene loads
        EXPECT_EQ(world().activeSceneName(), "Intro");
    }
}

TEST_F(MainMenuTest, ResourceTestWithCarriageReturnsKeepsTheWarningUp) {
    // Replaces the fixture's file before the menu loads. Only the line end differs from the text
    // that passes, and that is enough to open the warning and hold back the main part.
    WriteResource("Settings/RESTEST.txt", "RESTEST1\r\nreadable");
    Settings::SetString("Language", "English");
    ASSERT_TRUE(LoadMenu());
    EXPECT_TRUE(Active("/Menu/ResourcesPanel"));
    EXPECT_FALSE(Active("/Menu/MainPart"));
    EXPECT_EQ(TextAt("/Menu/MainPart/Start/Label"), "New game");  // translation still ran
}

TEST_F(MainMenuTest, ButtonsOfEmptyAddressesAreHidden) {
    // An entry with nothing after the equals sign hides its button, while the filled rating entry
    // keeps Rate visible.
    WriteResource("Settings/ExternalAddresses.txt", "rating=https://example.org/rate\ncommunity1=\ncommunity2=");
    Settings::SetString("Language", "Russian");
    ASSERT_TRUE(LoadMenu());
    EXPECT_TRUE(Active("/Menu/MainPart/Rate"));
    EXPECT_FALSE(Active("/Menu/MainPart/Community1"));
    EXPECT_FALSE(Active("/Menu/MainPart/Community2"));
}

// The openings come at 0 s and 2 s. At 4 s a guard counted from the first would already have ended
// at 3 s, but the second runs until 5 s, so the button turns on only by the check at 5.1 s.
TEST_F(MainMenuTest, WipeWaitsThreeSecondsAfterTheLastOpeningAndForgetsTheRun) {
    Settings::SetString("Language", "English");
    Settings::SetInt("Difficulty", 2);
    ASSERT_TRUE(LoadMenu());
    Button* ok = world().Find("/Menu/WipeScreen/Ok")->GetComponent<Button>();
    Menu().OpenWipeScreen();
    Seconds(2);
    Menu().OpenWipeScreen();
    Seconds(2);
    EXPECT_FALSE(ok->interactable);  // the first opening's guard was cancelled
    Seconds(1.1f);
    EXPECT_TRUE(ok->interactable);

    // These statics live outside the settings, so deleting the keys would not clear them. They are
    // filled here to show that the wipe empties them too.
    TeamLoader::team = std::vector<TeamMember>(2);
    VantarsShelterMenu::currentObjectiveName = std::string("OBJTHIEF");
    VantarsShelterMenu::currentShelterName = std::optional<std::string>("Shelter");
    Menu().WipeData();
    Frames(1);
    EXPECT_FALSE(Settings::HasKey("Language"));
    EXPECT_FALSE(Settings::HasKey("Difficulty"));
    EXPECT_FALSE(TeamLoader::team.get().has_value());
    EXPECT_EQ(VantarsShelterMenu::currentObjectiveName.get(), "");
    EXPECT_FALSE(VantarsShelterMenu::currentShelterName.get().has_value());
    EXPECT_TRUE(Active("/Menu/FirstLanguage"));  // the reloaded menu starts as a first run
}

}  // namespace
