/*
 * Writes a small set of resources into the test's own folder, loads a scene whose object paths
 * match the references the GUI holds, and hands the tests the InGameGUI found in it. SetUp
 * prepares input, screen size, clips and tables, but loads no scene, so a test calls LoadLevel or
 * LoadTeamLevel before it uses gui. The path helpers then look into the loaded scene, and time
 * moves when a test runs frames through InputFrame, Press or GameSeconds. TearDown puts the static
 * input and time state back for the next test.
 */
#pragma once
// A small level scene around the in-game GUI: "_global" with its HUD record,
// canvases, pause menu, panels and the black screen, the clips the GUI plays,
// and a loading canvas. The controls and the level controller are there for
// what the GUI reads of them and kept from running their own steps.
#include "characters/ai/CharacterAI.h"
#include "engine/animation/Animation.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/LegacyScreen.h"
#include "engine/ui/Text.h"
#include "hub/splash/SplashScreen.h"
#include "level/gui/InGameGUI.h"
#include "level/runtime/LevelControl.h"
#include "tests/level/LevelFixture.h"

#include <fstream>
#include <sstream>
#include <string>

namespace gui_test {

// Derived fixtures that override SetUp or TearDown must call these versions too: resources have to
// be written before a scene is loaded, and the static state has to be put back afterwards.
class GuiTest : public level_test::LevelTest {
protected:
    // The base goes first because the copies and tables below are written into the folder it
    // provides. The 1280 x 800 size equals the authored inset of the scene's BlackScreen, so
    // pictures keep their written size unless a test picks another screen before loading.
    void SetUp() override {
        LevelTest::SetUp();
        eng::Input::Reset();
        eng::Screen::SetHeadlessSize(1280, 800);
        // These are the clips kScene names by path. A clip added to an Animation in the scene has
        // to be added here as well, or the test folder won't hold it.
        for (const char* clip :
             {"LogBarPopUp", "LogBarClose", "SubtitleAppear", "SubtitleDisappear", "PanelAppear", "MissionCompleteAni",
              "MissionCompleteClose", "UnlockPanel", "TextFade", "ArenaMessageNextwave", "ArenaMessageLevelup"})
            CopyShipped(std::string("Clips/Gui/") + clip + ".yaml");
        // Code and text alternate line by line: MENUCLOSE is followed by what it becomes, Close.
        // CHARMIRA and CHARTOBB have no entry here, so only Dask and Sela have a translated name.
        WriteTable("Languages/English",
                   "MENUCLOSE\nClose\nCHARDASK\nDask\nCHARSELA\nSela\nMISSIONCOMP\nDone\n"
                   "EXPGAINED\nExp\nPARTSGAINED\nCredits\nCREDITSGAINED\nPremium\n"
                   "BPUNLOCKED\nBlueprint\nBPDUPLICATE\nKnown, take\nCREDITS\ncredits");
        // A character's id is its line's position, counted from 0: Dask is 0 and Sela is 3. Within
        // a line, split at the colons, the third field is the name code and the fifth the icon
        // path, so id 3 leads to CHARSELA and Icons/Sela. Moving a line changes which character a
        // botId means.
        WriteTable("Settings/ShelterCharacterLoadInfo",
                   "Dask:S/D:CHARDASK:A/D:Icons/Dask\nMira:S/M:CHARMIRA:A/M:Icons/Mira\n"
                   "Tobb:S/T:CHARTOBB:A/T:Icons/Tobb\nSela:S/S:CHARSELA:A/S:Icons/Sela");
    }

    // Input, timeScale and fixedStep are static and outlive the fixture, so a test that changes
    // them would otherwise pass its values on to the next one.
    void TearDown() override {
        eng::Input::Reset();
        eng::Time::timeScale = 1;
        eng::Time::fixedStep = 0.02f;
        LevelTest::TearDown();
    }

    /// Copies a file of the shipped resources into the test's own folder.
    void CopyShipped(const std::string& path, const std::string& as = "") {
        // The source path is relative to the working directory. Binary mode keeps pictures byte
        // for byte, since this also copies PNG files. A source that can't be opened raises no
        // error here and yields an empty text.
        std::ifstream in("resources/" + path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        // With `as` given, the copy lands under that name instead, which lets a shipped picture
        // stand where a table's made-up path points, such as Icons/Sela.png.
        WriteResource(as.empty() ? path : as, text.str());
    }

    /// Loads the scene "Level" (with `extra` objects appended) and runs its start steps.
    void LoadLevel(const std::string& extra = "") {
        // The extra text continues the scene's top-level list, so its items must start with "- "
        // in the first column. They become root objects, found as "/Name".
        WriteResource("Scenes/Level.yaml", std::string(kScene) + extra);
        WriteResource("Scenes/Next.yaml", "- name: Marker\n");
        // The order sets the build positions: Menu, then Level, then Next. Menu and Next hold one
        // marker object each, enough to give a scene change somewhere to go.
        world().SetBuildList({"Menu", "Level", "Next"});
        WriteResource("Scenes/Menu.yaml", "- name: Menu marker\n");
        // An ASSERT_ macro returns from the function it stands in, so this helper has to return
        // void.
        ASSERT_TRUE(world().LoadSceneNow("Level"));
        gui = eng::FindObjectOfType<game::InGameGUI>();
        ASSERT_NE(gui, nullptr);
        // The loading splash fades out first and holds the pause back meanwhile.
        GameSeconds(game::SplashScreen::kFadeOutSeconds + 0.1f);
    }

    /// A level whose team is characters 0 and 3, with their names loaded.
    void LoadTeamLevel() {
        // The two members are appended as root objects, hence the paths "/Member A" and "/Member
        // B" below.
        LoadLevel(R"(
- name: Member A
  CharacterAI: {botId: 0}
- name: Member B
  CharacterAI: {botId: 3}
)");
        // LevelControl is disabled in the scene, so the team is filled by hand. The names are
        // loaded after that because they follow the team: slot 0 takes the line of botId 0 and
        // slot 1 the line of botId 3.
        level = At("/_global")->GetComponent<game::LevelControl>();
        level->characterTeam = {At("/Member A"), At("/Member B")};
        gui->LoadCharacterNames();
    }

    // The three helpers below use this result without a check, so their paths must exist in the
    // scene. A path starts with "/" at a root object.
    eng::Object* At(const char* path) { return world().Find(path); }
    eng::Image* ImageAt(const char* path) { return At(path)->GetComponent<eng::Image>(); }
    eng::Text* TextAt(const char* path) { return At(path)->GetComponent<eng::Text>(); }
    // True only if the object and its parents are all active; a child of a closed panel reads as
    // inactive even when its own flag is on.
    bool Active(const char* path) { return At(path)->activeInHierarchy(); }

    /// One frame with the input's events taken in first, as the game loop does.
    void InputFrame() {
        // BeginFrame takes in the events pushed so far, so it comes before the world's step. Both
        // get the same 0.02 s.
        eng::Input::BeginFrame(0.02f);
        world().Frame(0.02f);
    }

    // Key down and key up go into separate frames, so the GUI sees a held key for one frame and a
    // released one in the next. One press therefore costs two frames, 0.04 s.
    void Press(eng::KeyCode key) {
        eng::Input::Push(eng::InputEvent::KeyDown(key));
        InputFrame();
        eng::Input::Push(eng::InputEvent::KeyUp(key));
        InputFrame();
    }

    /// Runs frames until `seconds` of game time have passed.
    void GameSeconds(float seconds, float frame = 0.02f) {
        // The loop ends by Time::time alone, so game time must be advancing. The small tolerance
        // absorbs float rounding: five frames of 0.02f can sum to a hair under 0.1, and without it
        // a sixth frame would run.
        const double end = eng::Time::time + seconds;
        while (eng::Time::time + 1e-6 < end) world().Frame(frame);
    }

    // Belongs to the loaded scene, not to the fixture. It is null before LoadLevel and replaced by
    // each further load.
    game::InGameGUI* gui = nullptr;
    // Filled by LoadTeamLevel; after a plain LoadLevel it is still null.
    game::LevelControl* level = nullptr;

    // Paths in the components of _global are relative to it and must match the names in its
    // children tree, so renaming an object means changing both places. The tests also look objects
    // up by these paths. VantarGamepad stays disabled but still carries screenElements, the
    // references to the HUD widgets. The `active: false` panels are the closed state the tests
    // start from, and Animations have playAutomatically off so that a clip runs when the GUI
    // starts it. Sector modules use a path with a leading "/", which points to a root object.
    static constexpr const char* kScene = R"(
- name: _global
  InGameGUI:
    gamepadCursor: Menu Canvas/GamepadCursor
    gamepadCursorDeathPanel: GuiCanvas/PanelCursor
    missionCompletePanel: GuiCanvas/MissionComplete
    missionText: GuiCanvas/MissionComplete/Title
    valuesText: GuiCanvas/MissionComplete/Labels
    expText: GuiCanvas/MissionComplete/Values
    continueButton: GuiCanvas/MissionComplete/Continue
    missionCompleteAnimation: GuiCanvas/MissionComplete
    unlockBlueprintPanel: GuiCanvas/UnlockBlueprint
    bpText: GuiCanvas/UnlockBlueprint/Title
    duplicateText: GuiCanvas/UnlockBlueprint/Line
    weaponPicImage: GuiCanvas/UnlockBlueprint/Picture
    pauseIconImage: GuiCanvas/OnScreen/PauseIcon
  VantarGamepad:
    enabled: false
    screenElements:
      screenBlood: GuiCanvas/OnScreen/Blood
      cross: GuiCanvas/OnScreen/Cross
      messageBar: GuiCanvas/OnScreen/MessageBar
      messageBarFill: GuiCanvas/OnScreen/MessageBar/Fill
      messageText: GuiCanvas/OnScreen/MessageBar/Text
      logBar: GuiCanvas/OnScreen/LogBar
      logText: GuiCanvas/OnScreen/LogBar/Text
      grenadeIcon: GuiCanvas/OnScreen/GrenadeIcon
      grenadeText: GuiCanvas/OnScreen/GrenadeText
      weaponButton: GuiCanvas/OnScreen/Weapon
      weaponText: GuiCanvas/OnScreen/Ammo
      healthButton: GuiCanvas/OnScreen/Pack
      healthButtonBack: GuiCanvas/OnScreen/PackBack
      healthBar: GuiCanvas/OnScreen/Health
      expBar: GuiCanvas/OnScreen/Exp
      playerName: GuiCanvas/OnScreen/Name
      playerExp: GuiCanvas/OnScreen/Level
      playerIcon: GuiCanvas/OnScreen/Icon
  LevelControl: {enabled: false}
  children:
    - name: BlackScreen
      ScreenTexture: {pixelInset: [0, 0, 1280, 800], color: [0, 0, 0, 0]}
    - name: GuiCanvas
      Canvas: {}
      children:
        - name: OnScreen
          children:
            - {name: Blood, Image: {color: [1, 0, 0, 0]}}
            - {name: DamageRing, Image: {color: [1, 1, 1, 0]}}
            - {name: Cross, Image: {enabled: false}}
            - {name: MessageBar, active: false, Image: {}, children: [{name: Fill, Image: {type: Filled}}, {name: Text, Text: {}}]}
            - {name: LogBar, Image: {}, Animation: {clips: [Clips/Gui/LogBarPopUp, Clips/Gui/LogBarClose], playAutomatically: false}, children: [{name: Text, Text: {}}]}
            - {name: GrenadeIcon, Image: {}}
            - {name: GrenadeText, Text: {text: "0"}}
            - {name: Weapon, Image: {}}
            - {name: Ammo, Text: {}}
            - {name: Pack, Image: {type: Filled}}
            - {name: PackBack, Image: {type: Filled}}
            - {name: Health, Image: {type: Filled}}
            - {name: Exp, Image: {type: Filled}}
            - {name: Name, Text: {}}
            - {name: Level, Text: {}}
            - {name: Icon, Image: {}}
            - {name: PauseIcon, Image: {}}
        - name: Controls
        - {name: Blackout, active: false, Image: {}}
        - name: SubPanel
          active: false
          Animation: {clips: [Clips/Gui/SubtitleAppear, Clips/Gui/SubtitleDisappear], playAutomatically: false}
          children:
            - {name: LeftIcon, Image: {}}
            - {name: CharName, Text: {}}
            - {name: Message, Text: {}}
        - name: DeathPanel
          active: false
          Animation: {clip: Clips/Gui/PanelAppear, playAutomatically: false}
          children:
            - name: Buttons
              children: [{name: Shelter, Image: {}}]
        - name: MissionComplete
          active: false
          Animation: {clips: [Clips/Gui/MissionCompleteAni, Clips/Gui/MissionCompleteClose], playAutomatically: false}
          children:
            - {name: Title, Text: {}}
            - {name: Labels, Text: {}}
            - {name: Values, Text: {}}
            - {name: Continue, Image: {}}
        - name: UnlockBlueprint
          active: false
          Animation: {clip: Clips/Gui/UnlockPanel, playAutomatically: false}
          children:
            - {name: Title, Text: {}}
            - {name: Line, Text: {}}
            - {name: Picture, Image: {}}
        - {name: PanelCursor, active: false}
    - name: Menu Canvas
      Canvas: {sortingOrder: 10}
      children:
        - {name: SkipButton, active: false, Image: {}}
        - name: MainPanel
          active: false
          children:
            - name: Stats
              children:
                - {name: CachePanel, children: [{name: Text, Text: {}}]}
                - {name: PremPanel, children: [{name: Text, Text: {}}]}
            - name: Menu Items
              children: [{name: MenuButton Shelter, Text: {text: MENUCLOSE}}]
            - name: MenuDescription
              children:
                - name: SMS
                  children: [{name: ObjectivesPanel, children: [{name: ScrollContent}]}]
                - {name: Notes, active: false}
                - {name: Settings, active: false}
                - {name: Debug, active: false}
        - {name: GamepadCursor, active: false}
        - name: BossHealth
          children:
            - name: Panel
              active: false
              Image: {}
              children:
                - {name: BossFace, Image: {}}
                - {name: BossName, Text: {}}
                - {name: HealthBar, Image: {type: Filled}}
        - name: Messages
          children:
            - {name: Slot 0, active: false, Animation: {clip: Clips/Gui/TextFade, playAutomatically: false}, children: [{name: Text, Text: {}}]}
            - {name: Slot 1, active: false, Animation: {clip: Clips/Gui/TextFade, playAutomatically: false}, children: [{name: Text, Text: {}}]}
            - {name: Slot 2, active: false, Animation: {clip: Clips/Gui/TextFade, playAutomatically: false}, children: [{name: Text, Text: {}}]}
        - name: ArenaStats
          children: [{name: Enemies, Text: {}}, {name: Wave, Text: {}}]
        - name: MessagePanel
          active: false
          Animation: {clips: [Clips/Gui/ArenaMessageNextwave, Clips/Gui/ArenaMessageLevelup], playAutomatically: false}
          children: [{name: WaveMessage, Text: {}}]
- name: LoadScreenCanvas
  Canvas: {sortingOrder: 1000}
  SplashScreen: {}
  children:
    - name: Black
      Image: {color: [0, 0, 0, 1]}
      children:
        - name: Splash
          Image: {}
          children: [{name: Text, Text: {}}]
- name: _SceneParameters
  SceneParams: {sectorModules: [/Module]}
- name: Module
- name: Player
- name: PlayerCamera
  Camera: {}
  SsrProbe: {}
)";
};

}  // namespace gui_test
