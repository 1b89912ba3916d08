/*
 * Gives front-end tests a world with settings held in memory, cleared input, a menu scene, stub
 * scenes and small language and resource files. SetUp writes those files but loads no scene, so a
 * test can first store keys or overwrite a file and then call LoadMenu or load a scene of its own.
 * Time moves only when a test runs frames: Tick begins an input frame before each world frame, so
 * tests that push input events use it, while Seconds turns a length of time into a number of
 * steps. Active and TextAt then look at the result by object path.
 */
#pragma once
// A world with an in-memory save and the front end's own small scenes: a menu
// with each panel, a settings panel with option widgets, and stub scenes to
// leave for.
#include "engine/input/Input.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Text.h"
#include "tests/support/WorldFixture.h"

#include <cmath>
#include <string>

namespace frontend_test {

// The MainMenu entries are paths from the Menu object to its children. Each panel starts inactive,
// so a panel found active after loading was opened by the menu. The labels hold translation codes
// such as STARTNEWGAME, which tells an untouched label from a translated one.
inline constexpr const char* kMenuScene = R"(
- name: LoadScreenCanvas
  Canvas: {sortingOrder: 1000}
  SplashScreen: {}
  children:
    - name: Black
      Image: {}
      children:
        - name: Splash
          Image: {}
          children: [{name: Text, Text: {text: LOADSCREEN}}]
- name: Menu
  Canvas: {}
  GraphicRaycaster: {}
  MainMenu:
    mainPart: MainPart
    settingsPart: SettingsPart
    diffSelect: DiffSelect
    firstLanguage: FirstLanguage
    resourcesPanel: ResourcesPanel
    wipeDataScreen: WipeScreen
    wipeOkButton: WipeScreen/Ok
    startText: MainPart/Start/Label
    warningText: ResourcesPanel/Text
    currentDiffText: SettingsPart/DiffLine
    currentLanguageText: SettingsPart/LangLine
    currProfText: SettingsPart/ProfileLine
    vkButton: MainPart/Community1
    rateButton: MainPart/Rate
    fbButton: MainPart/Community2
  children:
    - name: MainPart
      active: false
      children:
        - {name: Start, Image: {}, Button: {}, children: [{name: Label, Text: {text: STARTNEWGAME}}]}
        - {name: Community1, Image: {}, Button: {}}
        - {name: Community2, Image: {}, Button: {}}
        - {name: Rate, Image: {}, Button: {}}
        - {name: Caption, Text: {text: MENUSETTINGS}}
    - name: SettingsPart
      active: false
      children:
        - {name: DiffLine, Text: {}}
        - {name: LangLine, Text: {}}
        - {name: ProfileLine, Text: {}}
    - {name: DiffSelect, active: false}
    - {name: FirstLanguage, active: false}
    - {name: ResourcesPanel, active: false, children: [{name: Text, Text: {text: NORESOURCES}}]}
    - {name: WipeScreen, active: false, children: [{name: Ok, Image: {}, Button: {}}]}
)";

class FrontEndTest : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        eng::Settings::OpenInMemory();
        eng::Input::Reset();
        WriteResource("Scenes/MainMenu.yaml", kMenuScene);
        for (const char* stub : {"Intro", "Shelter", "Credits", "Next"})
            WriteResource(std::string("Scenes/") + stub + ".yaml", "- name: Stub\n");
        world().SetBuildList({"MainMenu", "Intro", "Shelter", "Credits", "Next"});
        WriteResource("Settings/RESTEST.txt", "RESTEST1\nreadable");
        // Lines alternate between a code and its text, so a missing line would shift each pair
        // after it.
        WriteResource("Languages/English.txt",
                      "STARTNEWGAME\nNew game\nCONTINUEGAME\nContinue\nMENUSETTINGS\nSettings\nCURRDIFFTEXT\n"
                      "Difficulty:\nEASYTEXT\nEasy\nNORMALTEXT\nNormal\nHARDTEXT\nHard\nLANGSET\nLanguage:\n"
                      "CURRENTGAMEPADPROFILE\nGamepad\nGeneric\nStandard\nLOADSCREEN\nLoading");
        // Left incomplete on purpose of the fallback tests: EASYTEXT has an empty text and most
        // other codes are absent.
        WriteResource("Languages/Russian.txt", "EASYTEXT\n\nSTARTNEWGAME\nНовая игра\nMENUSETTINGS\nНастройки");
    }
    void TearDown() override {
        eng::Input::Reset();
        eng::Settings::Close();
        WorldTest::TearDown();
    }

    // Runs one frame after loading, even when the load failed, so the menu has started before a
    // test looks at it.
    bool LoadMenu() {
        bool loaded = world().LoadSceneNow("MainMenu");
        Frames(1);
        return loaded;
    }
    // False for a missing object as well as for one that is inactive or lies under an inactive
    // parent.
    bool Active(const std::string& path) {
        eng::Object* o = world().Find(path);
        return o && o->activeInHierarchy();
    }
    std::string TextAt(const std::string& path) {
        eng::Object* o = world().Find(path);
        eng::Text* t = o ? o->GetComponent<eng::Text>() : nullptr;
        // The marker carries the path, so a failed comparison shows which object had no text.
        return t ? t->text : "<no text at " + path + ">";
    }
    static constexpr float kFrame = 0.02f;
    /// Frames as the game loop runs them: input first.
    void Tick(int count = 1) {
        for (int i = 0; i < count; ++i) {
            // Must come before the world's frame, so that components see events pushed since the
            // last tick.
            eng::Input::BeginFrame(kFrame);
            world().Frame(kFrame);
        }
    }
    /// Runs frames for this many seconds of game time.
    void Seconds(float seconds, float step = 0.05f) { Frames(static_cast<int>(std::lround(seconds / step)), step); }
};

}  // namespace frontend_test
