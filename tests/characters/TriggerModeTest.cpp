// The settings page's trigger mode and look inversion as they reach the
// controlled member, and the way a scene start applies the stored choices.
#include "engine/settings/Settings.h"
#include "tests/characters/ControlsFixture.h"

using namespace eng;
using namespace game;

namespace {

class TriggerModeTest : public controls_test::ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        LoadLevel();
        LevelControl::playerStateMachine = state;
    }
};

TEST_F(TriggerModeTest, TogglesSwitchCameraModeAndInversionAndAreStored) {
    ASSERT_TRUE(state->triggerIsOn);
    gui->TurnTriggerMode(false);
    EXPECT_TRUE(state->cameraIsLocked);
    EXPECT_FALSE(state->triggerIsOn);
    EXPECT_EQ(Settings::GetInt("triggermode"), 0);
    gui->TurnTriggerMode(true);
    EXPECT_FALSE(state->cameraIsLocked);
    EXPECT_TRUE(state->triggerIsOn);
    EXPECT_EQ(Settings::GetInt("triggermode"), 1);

    gui->TurnYInverse(true);
    EXPECT_EQ(state->motion->inverse, -1);
    EXPECT_EQ(Settings::GetInt("invmode"), 1);
    gui->TurnYInverse(false);
    EXPECT_EQ(state->motion->inverse, 1);
    EXPECT_EQ(Settings::GetInt("invmode"), 0);
}

TEST_F(TriggerModeTest, SceneStartAppliesStoredChoicesAndLeavesTheDefaultsAlone) {
    gui->OnStart();  // nothing stored: trigger mode on, not inverted
    EXPECT_TRUE(state->triggerIsOn);
    EXPECT_FALSE(state->cameraIsLocked);
    EXPECT_EQ(state->motion->inverse, 1);
    EXPECT_FALSE(Settings::HasKey("triggermode"));
    EXPECT_FALSE(Settings::HasKey("invmode"));

    Settings::SetInt("triggermode", 1);
    gui->OnStart();
    EXPECT_TRUE(state->triggerIsOn);

    Settings::SetInt("triggermode", 0);
    Settings::SetInt("invmode", 1);
    gui->OnStart();
    EXPECT_FALSE(state->triggerIsOn);
    EXPECT_TRUE(state->cameraIsLocked);  // the close camera
    EXPECT_EQ(state->motion->inverse, -1);
}

}  // namespace
