// The pause menu and its keys, bullet time, the black-screen fades, the skip
// button and the ways out of a level.
#include "characters/controls/VantarGamepad.h"
#include "engine/scene/Reflection.h"
#include "engine/settings/Settings.h"
#include "level/progress/Purchase.h"
#include "level/runtime/LevelControl.h"
#include "missions/chain/ProtoMissionTrigger.h"
#include "tests/gui/GuiFixture.h"

using namespace eng;
using namespace game;

namespace game {

/// Counts the skips the GUI's skip button asks for.
class SkipProbe : public ProtoMissionTrigger {
public:
    int skips = 0;
    // The GUI calls this through the ProtoMissionTrigger it was handed, so a test can tell one
    // skip from two.
    void Skip() override { ++skips; }
};

// Registered by name, the probe can be written into the level text that the skip tests pass to
// LoadLevel.
COMPONENT(SkipProbe, ProtoMissionTrigger) {}

}  // namespace game

namespace {

class FlowTest : public gui_test::GuiTest {
protected:
    bool MenuOpen() { return Active("/_global/Menu Canvas/MainPanel"); }
    // Time scale and physics step are checked as a pair, since pausing and bullet time change both
    // and have to put both back.
    void ExpectClocks(float scale, float step) {
        EXPECT_FLOAT_EQ(Time::timeScale, scale);
        EXPECT_FLOAT_EQ(Time::fixedStep, step);
    }
};

TEST_F(FlowTest, EscapeOpensAndClosesThePauseMenu) {
    LoadLevel();
    EXPECT_FALSE(Input::Cursor().visible);
    Press(KeyCode::Escape);
    EXPECT_TRUE(MenuOpen());
    EXPECT_TRUE(gui->pauseStatus);
    EXPECT_FALSE(Active("/_global/GuiCanvas"));
    // The menu comes up on its SMS page.
    EXPECT_TRUE(Active("/_global/Menu Canvas/MainPanel/MenuDescription/SMS"));
    EXPECT_TRUE(Input::Cursor().visible);
    // In the menu the mouse moves freely but stays within the window; back in play it is locked
    // again.
    EXPECT_EQ(Input::Cursor().mode, CursorMode::Confined);
    ExpectClocks(InGameGUI::kPausedTimeScale, InGameGUI::kPausedFixedStep);

    Press(KeyCode::Escape);
    EXPECT_FALSE(MenuOpen());
    EXPECT_FALSE(gui->pauseStatus);
    EXPECT_TRUE(Active("/_global/GuiCanvas"));
    EXPECT_FALSE(Input::Cursor().visible);
    EXPECT_EQ(Input::Cursor().mode, CursorMode::Locked);
    ExpectClocks(1, InGameGUI::kNormalFixedStep);
}

TEST_F(FlowTest, MenuIsRefusedWhilePauseIsForbiddenOrTheScreenBlacksOut) {
    LoadLevel();
    const KeyCode padMenuKey = JoystickButtonKey(7);
    // The pad's menu key is a binding, so the test sets one of its own and presses that.
    gui->vantarGamepad->controlKeys.menuKey.joystickKey = padMenuKey;
    ASSERT_NE(gui->gamepadCursor.Get(), nullptr);
    // Each key meets the two refusals one at a time: first pausing forbidden without a blackout,
    // then a blackout with pausing allowed. Either one alone has to be enough.
    for (KeyCode key : {KeyCode::Escape, padMenuKey}) {
        LevelControl::allowPause = false;
        gui->blackout = false;
        Press(key);
        EXPECT_FALSE(MenuOpen());
        LevelControl::allowPause = true;
        gui->blackout = true;
        Press(key);
        EXPECT_FALSE(MenuOpen());
        EXPECT_FLOAT_EQ(Time::timeScale, 1);
        // No pad cursor over play when the menu did not open.
        EXPECT_FALSE(gui->gamepadCursor->activeSelf());
    }
    // The loop left allowPause true, so clearing the blackout lifts the last refusal. Opening by
    // pad also brings up the pad's cursor.
    gui->blackout = false;
    Press(padMenuKey);
    EXPECT_TRUE(MenuOpen());
    EXPECT_TRUE(gui->gamepadCursor->activeSelf());
}

TEST_F(FlowTest, MenuKeysDoNotResumePlayBehindAModalPanel) {
    LoadLevel();
    gui->ShowDeathScreen();
    Press(KeyCode::Escape);
    // The death screen holds the pause itself. Escape must neither release it nor lay the menu
    // over the panel.
    EXPECT_TRUE(gui->pauseStatus);
    EXPECT_TRUE(Input::Cursor().visible);
    EXPECT_FALSE(MenuOpen());
    EXPECT_TRUE(Active("/_global/GuiCanvas/DeathPanel"));
}

TEST_F(FlowTest, BulletTimeOncePerHalfMinuteAndForcedAtAnyTime) {
    LoadLevel();
    gui->BulletTime(2);  // within the first 30 s of the game
    ExpectClocks(1, 0.02f);
    GameSeconds(InGameGUI::kBulletTimeCooldown);
    gui->BulletTime(2);
    ExpectClocks(0.1f, 0.002f);
    // Two real seconds later it ends by itself.
    for (int i = 0; i < 99; ++i) world().Frame(0.02f);
    ExpectClocks(0.1f, 0.002f);
    world().Frame(0.03f);
    ExpectClocks(1, 0.02f);

    GameSeconds(10);
    // Ten seconds are short of the cooldown, so the plain call does nothing, while the forced one
    // below ignores the cooldown.
    gui->BulletTime(2);
    ExpectClocks(1, 0.02f);
    gui->ForcedBulletTime(2);
    ExpectClocks(0.1f, 0.002f);
    // A forced one on top slows the physics once more; the first end restores both.
    gui->ForcedBulletTime(2);
    // The second call leaves the scale at 0.1 but divides the step by ten again, from 0.002 to
    // 0.0002. Ending sets both to their normal values and does not undo one call at a time.
    ExpectClocks(0.1f, 0.0002f);
    gui->EndBulletTime();
    ExpectClocks(1, 0.02f);
}

TEST_F(FlowTest, BulletTimeLeavesThePausedClocksAlone) {
    LoadLevel();
    GameSeconds(InGameGUI::kBulletTimeCooldown);
    gui->BulletTime(2);
    gui->OpenMenu();
    ExpectClocks(InGameGUI::kPausedTimeScale, InGameGUI::kPausedFixedStep);
    // While the menu is open, neither ending bullet time nor forcing a new one may touch the
    // clocks, or play would move behind the menu. Closing the menu then gives normal speed, not
    // the slowed one.
    gui->EndBulletTime();
    ExpectClocks(InGameGUI::kPausedTimeScale, InGameGUI::kPausedFixedStep);
    gui->ForcedBulletTime(1);
    ExpectClocks(InGameGUI::kPausedTimeScale, InGameGUI::kPausedFixedStep);
    gui->CloseMenu();
    ExpectClocks(1, InGameGUI::kNormalFixedStep);
}

TEST_F(FlowTest, FadesOfTheBlackScreen) {
    LoadLevel();
    auto* black = At("/_global/BlackScreen")->GetComponent<ScreenTexture>();
    // The leftover 0.3 shows that fading out starts from full black whatever the alpha was. From
    // there it falls evenly: 0.5 after one of the two seconds.
    black->color.a = 0.3f;
    gui->ScreenFadeOut(2);
    Frames(1);
    EXPECT_NEAR(black->color.a, 1, 0.02f);
    GameSeconds(1);
    EXPECT_NEAR(black->color.a, 0.5f, 0.02f);
    GameSeconds(1.1f);
    EXPECT_FALSE(gui->updateFading);
    EXPECT_LT(black->color.a, 0.02f);

    // Fading in starts from the present alpha instead: halfway from 0.2 to 1 is 0.6, where a start
    // from 0 would give 0.5.
    black->color.a = 0.2f;
    gui->ScreenFadeIn(1);
    GameSeconds(0.5f);
    EXPECT_NEAR(black->color.a, 0.6f, 0.03f);

    // The fade is stopped so that the blackout alone moves the alpha. It gains 0.5 in 2.5 s, or
    // 0.2 a second.
    gui->updateFading = false;
    black->color.a = 0;
    gui->blackout = true;
    GameSeconds(2.5f);
    EXPECT_NEAR(black->color.a, 0.5f, 0.02f);
}

TEST_F(FlowTest, NextLevelLoadsASecondAfterTheSplashWithTheMenuClosed) {
    LoadLevel();
    gui->OpenMenu();
    gui->LoadNextLevel("Next");
    EXPECT_FALSE(MenuOpen());
    // Pausing stays forbidden during the wait, so the menu keys cannot open the menu before the
    // scene changes.
    EXPECT_FALSE(LevelControl::allowPause);
    ExpectClocks(1, InGameGUI::kNormalFixedStep);
    GameSeconds(0.9f);
    EXPECT_EQ(world().activeSceneName(), "Level");
    GameSeconds(0.2f);
    EXPECT_EQ(world().activeSceneName(), "Next");
    // The next scene may be a menu: the mouse is free again.
    EXPECT_TRUE(Input::Cursor().visible);
    EXPECT_EQ(Input::Cursor().mode, CursorMode::None);
}

TEST_F(FlowTest, RestartReloadsTheSceneAndQuitGoesToTheMainMenu) {
    LoadLevel();
    // The scene keeps its name over a restart, so this extra object is what tells the old scene
    // from the new one.
    world().CreateObject("Made before the restart");
    gui->RestartLevel();
    EXPECT_FALSE(LevelControl::allowPause);
    GameSeconds(0.9f);
    EXPECT_NE(world().Find("Made before the restart"), nullptr);
    GameSeconds(0.2f);
    EXPECT_EQ(world().activeSceneName(), "Level");
    EXPECT_EQ(world().Find("Made before the restart"), nullptr);  // a new scene

    // The restart replaced the scene, so the GUI has to be looked up again before it is used.
    gui = FindObjectOfType<InGameGUI>();
    gui->Quit();
    // Quitting needs only a frame, without the second's wait of the other two ways out.
    Frames(1);
    EXPECT_EQ(world().activeSceneName(), "Menu");
}

TEST_F(FlowTest, SpaceAndPadButtonInOneFrameSkipOnce) {
    LoadLevel("- name: Dialog\n  SkipProbe: {}\n");
    auto* dialog = At("/Dialog")->GetComponent<SkipProbe>();
    gui->SetSkipCutsceneButton(dialog);
    EXPECT_TRUE(Active("/_global/Menu Canvas/SkipButton"));
    // Both events are queued before the single InputFrame, so the GUI meets them together. The
    // skip also takes the button away.
    Input::Push(InputEvent::KeyDown(KeyCode::Space));
    Input::Push(InputEvent::KeyDown(JoystickButtonKey(1, 1)));
    InputFrame();
    EXPECT_EQ(dialog->skips, 1);
    EXPECT_FALSE(Active("/_global/Menu Canvas/SkipButton"));

    gui->SetSkipCutsceneButton(dialog);
    // Hiding withdraws the offer without skipping anything.
    gui->HideSkipButton();
    EXPECT_FALSE(Active("/_global/Menu Canvas/SkipButton"));
    EXPECT_EQ(dialog->skips, 1);
}

TEST_F(FlowTest, NothingMeantForThePauseMenuSkipsTheDialogBeneathIt) {
    LoadLevel("- name: Dialog\n  SkipProbe: {}\n");
    auto* dialog = At("/Dialog")->GetComponent<SkipProbe>();
    gui->SetSkipCutsceneButton(dialog);
    Press(KeyCode::Escape);
    ASSERT_TRUE(MenuOpen());
    Press(KeyCode::Space);
    Press(JoystickButtonKey(1, 1));
    gui->SkipCutscene();  // what a click or a tap on the button, or the pad's cursor over it, calls
    EXPECT_EQ(dialog->skips, 0);
    EXPECT_TRUE(gui->skipButton->activeSelf()) << "the offer stands once the menu closes";

    Press(KeyCode::Escape);
    ASSERT_FALSE(MenuOpen());
    // The same key that did nothing under the menu skips now, so the dialog was still on offer.
    Press(KeyCode::Space);
    EXPECT_EQ(dialog->skips, 1);
}

TEST_F(FlowTest, PauseMenuShowsTheWalletPlusTheLevelsLoot) {
    LoadLevel();
    Settings::SetString("purchaseData", "100:2:0");
    // ForceInit comes after the string is stored, so the wallet holds the new amounts. The panels
    // then show the sums 100 + 50 and 2 + 10.5.
    Purchase::ForceInit();
    At("/_global")->GetComponent<LevelControl>()->purData = Vec3(50, 10.5f, 0);
    gui->OpenMenu();
    EXPECT_EQ(TextAt("/_global/Menu Canvas/MainPanel/Stats/CachePanel/Text")->text, "150");
    EXPECT_EQ(TextAt("/_global/Menu Canvas/MainPanel/Stats/PremPanel/Text")->text, "12.5");
}

TEST_F(FlowTest, MenuButtonBlinksUntilTheMenuOpens) {
    LoadLevel();
    Image* icon = ImageAt("/_global/GuiCanvas/OnScreen/PauseIcon");
    gui->blink = true;
    Frames(1);  // the blink timer ran since the scene started: the first flip is at once
    EXPECT_FALSE(icon->enabled());
    // The icon flips about every half second: still off 0.4 s after the first flip, on at 0.55 s,
    // off again at 1.1 s.
    GameSeconds(0.4f);
    EXPECT_FALSE(icon->enabled());
    GameSeconds(0.15f);
    EXPECT_TRUE(icon->enabled());
    GameSeconds(0.55f);
    EXPECT_FALSE(icon->enabled());
    // The menu is opened while the icon is off, so this also shows that a blink cut short leaves
    // the icon visible.
    gui->OpenMenu();
    EXPECT_TRUE(icon->enabled());
    EXPECT_FALSE(gui->blink);
}

}  // namespace
