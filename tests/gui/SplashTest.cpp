// The loading canvas: the fade-out as a scene starts and the fade-in before
// the next one, with the pause held back during both.
#include "level/runtime/LevelControl.h"
#include "tests/gui/GuiFixture.h"

using namespace eng;
using namespace game;

namespace {

class SplashTest : public gui_test::GuiTest {
protected:
    float Alpha() { return ImageAt("/LoadScreenCanvas/Black")->color.a; }
};

TEST_F(SplashTest, SceneStartFadesTheSplashOutOverTwoSeconds) {
    WriteResource("Scenes/Level.yaml", std::string(kScene));
    WriteTable("Languages/English", "LOADSCREEN\nLoading");
    ASSERT_TRUE(world().LoadSceneNow("Level"));
    Frames(1);
    EXPECT_EQ(TextAt("/LoadScreenCanvas/Black/Splash/Text")->text, "Loading");
    EXPECT_FALSE(LevelControl::allowPause);
    GameSeconds(1);
    EXPECT_NEAR(Alpha(), 0.5f, 0.03f);
    EXPECT_NEAR(ImageAt("/LoadScreenCanvas/Black/Splash")->color.a, 0.5f, 0.03f);
    GameSeconds(1.05f);
    EXPECT_TRUE(LevelControl::allowPause);
    EXPECT_FALSE(Active("/LoadScreenCanvas/Black"));
}

TEST_F(SplashTest, NextLevelSplashFadesInOverOneSecondAndStaysUp) {
    LoadLevel();
    gui->OpenMenu();
    SplashScreen::ShowNextLevelSplash("Next");
    EXPECT_EQ(SplashScreen::fadeTime.get(), SplashScreen::kFadeInSeconds);
    EXPECT_FALSE(LevelControl::allowPause);
    EXPECT_FALSE(Active("/_global/Menu Canvas/MainPanel"));
    EXPECT_TRUE(Active("/LoadScreenCanvas/Black"));
    GameSeconds(0.5f);
    EXPECT_NEAR(Alpha(), 0.5f, 0.03f);
    GameSeconds(0.55f);
    EXPECT_TRUE(LevelControl::allowPause);
    EXPECT_TRUE(Active("/LoadScreenCanvas/Black"));
    EXPECT_GT(Alpha(), 0.95f);
}

}  // namespace
