// The end-of-mission, death and unlock panels and the ways they leave a level.
#include "hub/terminal/VantarsShelterMenu.h"
#include "level/runtime/LevelControl.h"
#include "tests/gui/GuiFixture.h"

using namespace eng;
using namespace game;

namespace {

// Opens the panels that end or interrupt a mission and checks their contents, their hold on pause,
// mouse and time, and the scene changes behind their buttons. The end and death panels close an
// open pause menu and keep it away, while the blueprint panel pauses nothing. Scene changes are
// delayed calls, so a test prepares the scene or tables first, triggers the change, runs 1.1 s and
// only then looks at the world.
class PanelsTest : public gui_test::GuiTest {};

TEST_F(PanelsTest, EndPanelListsTheRewardsAndBlocksThePause) {
    LoadLevel();
    // Opened beforehand so that the check on MainPanel below sees the menu being closed and not
    // merely its starting state.
    gui->OpenMenu();
    // The vector holds credits, premium and experience in x, y and z, but the panel lists
    // experience first: (250, 3, 120) is shown as 120, 250, 3. Labels and values are separate
    // texts whose lines have to stay in the same order.
    gui->ShowEndMissionScreen(Vec3(250, 3, 120), false);
    EXPECT_TRUE(Active("/_global/GuiCanvas/MissionComplete"));
    EXPECT_EQ(TextAt("/_global/GuiCanvas/MissionComplete/Title")->text, "Done");
    EXPECT_EQ(TextAt("/_global/GuiCanvas/MissionComplete/Labels")->text, "Exp\nCredits\nPremium");
    EXPECT_EQ(TextAt("/_global/GuiCanvas/MissionComplete/Values")->text, "120\n250\n3");
    EXPECT_FALSE(Active("/_global/GuiCanvas/MissionComplete/Continue"));
    EXPECT_TRUE(Active("/_global/GuiCanvas/PanelCursor"));
    // The flag is set although the time scale stays 1, so it must not be read as time standing
    // still.
    EXPECT_TRUE(gui->pauseStatus);
    EXPECT_FALSE(LevelControl::allowPause);
    // The pause menu closed first and the mouse can reach the buttons; time runs.
    EXPECT_FALSE(Active("/_global/Menu Canvas/MainPanel"));
    EXPECT_TRUE(Input::Cursor().visible);
    EXPECT_EQ(Input::Cursor().mode, CursorMode::Confined);
    EXPECT_FLOAT_EQ(Time::timeScale, 1);

    gui->ShowEndMissionScreen(Vec3(0), true);
    EXPECT_TRUE(Active("/_global/GuiCanvas/MissionComplete/Continue"));
}

TEST_F(PanelsTest, DeathPanelFreesTheMouseAndKeepsThePauseMenuAway) {
    LoadLevel();
    gui->OpenMenu();
    gui->ShowDeathScreen();
    EXPECT_TRUE(Active("/_global/GuiCanvas/DeathPanel"));
    EXPECT_TRUE(At("/_global/GuiCanvas/DeathPanel")->GetComponent<Animation>()->IsPlaying("PanelAppear"));
    EXPECT_FALSE(Active("/_global/Menu Canvas/MainPanel"));
    EXPECT_TRUE(Active("/_global/GuiCanvas"));
    EXPECT_TRUE(Input::Cursor().visible);
    EXPECT_FLOAT_EQ(Time::timeScale, 1);
    // A real key press shows that the menu stays blocked, and was not just closed once.
    Press(KeyCode::Escape);
    EXPECT_FALSE(Active("/_global/Menu Canvas/MainPanel"));
    EXPECT_TRUE(gui->pauseStatus);
}

TEST_F(PanelsTest, BlueprintPanelNamesTheCompensationOfADuplicate) {
    LoadLevel();
    // The first argument is the compensation in credits. With 5 the line names it, and with 0 the
    // line is emptied, even of text left by an earlier call.
    gui->ShowUnlockBPScreen(5, nullptr);
    EXPECT_TRUE(Active("/_global/GuiCanvas/UnlockBlueprint"));
    EXPECT_EQ(TextAt("/_global/GuiCanvas/UnlockBlueprint/Title")->text, "Blueprint");
    EXPECT_EQ(TextAt("/_global/GuiCanvas/UnlockBlueprint/Line")->text, "Known, take 5 credits");
    gui->ShowUnlockBPScreen(0, nullptr);
    EXPECT_EQ(TextAt("/_global/GuiCanvas/UnlockBlueprint/Line")->text, "");
    // Nothing pauses for it.
    EXPECT_FALSE(gui->pauseStatus);
}

TEST_F(PanelsTest, ReturnToBaseButtonsFollowTheMission) {
    LoadLevel();
    gui->AllowReturnToShelter(false);
    EXPECT_FALSE(Active("/_global/Menu Canvas/MainPanel/Menu Items/MenuButton Shelter"));
    EXPECT_FALSE(At("/_global/GuiCanvas/DeathPanel/Buttons/Shelter")->activeSelf());
    gui->AllowReturnToShelter(true);
    // Both buttons sit in panels that are closed here, so the button's own flag is read; being
    // visible would depend on the panel too.
    EXPECT_TRUE(At("/_global/Menu Canvas/MainPanel/Menu Items/MenuButton Shelter")->activeSelf());
    EXPECT_TRUE(At("/_global/GuiCanvas/DeathPanel/Buttons/Shelter")->activeSelf());
}

TEST_F(PanelsTest, BackToBaseLoadsTheHubNamedAtLaunch) {
    WriteResource("Scenes/Shelter.yaml", "- name: Hub marker\n");
    LoadLevel();
    gui->GoBackToShelter();
    GameSeconds(1.1f);
    EXPECT_EQ(world().activeSceneName(), "Shelter");
}

TEST_F(PanelsTest, ContinueHereReloadsTheSceneInFreePlay) {
    WriteTeamTables();
    LoadLevel();
    // Set so that its clearing can be seen, which is what turns the reload into free play.
    VantarsShelterMenu::currentObjectiveName = std::string("OBJTHIEF");
    gui->ShowEndMissionScreen(Vec3(0), true);
    gui->ContinuePlayAtPosition();
    EXPECT_EQ(VantarsShelterMenu::currentObjectiveName.get(), "");
    EXPECT_TRUE(LevelControl::storeTeamPosition);
    // The scene's name is the same before and after, so only the loss of this object proves the
    // reload.
    world().CreateObject("Made before the restart");
    GameSeconds(1.1f);
    EXPECT_EQ(world().activeSceneName(), "Level");
    EXPECT_EQ(world().Find("Made before the restart"), nullptr);
}

}  // namespace
