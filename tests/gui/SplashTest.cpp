// The loading canvas: the fade-out as a scene starts and the fade-in before
// the next one, with the pause held back during both.
#include "engine/graphics/Texture.h"
#include "engine/ui/Image.h"
#include "level/runtime/LevelControl.h"
#include "tests/gui/GuiFixture.h"

using namespace eng;
using namespace game;

namespace {

// Follows the black cover, its picture and its caption through the fade-out of a starting scene,
// the fade-ins before a load or restart, and a complete level change. Pictures are looked up by
// scene name, so a test that needs one copies a shipped image under that name before the lookup.
// The pause flag and the fade time are static and shared by both directions of the fade, so the
// tests check how each call leaves them.
class SplashTest : public gui_test::GuiTest {
protected:
    float Alpha() { return ImageAt("/LoadScreenCanvas/Black")->color.a; }
};

TEST_F(SplashTest, SceneStartFadesTheSplashOutOverTwoSeconds) {
    // The scene is loaded by hand because LoadLevel returns with the fade-out already over, and
    // this test has to watch it from the first frame.
    WriteResource("Scenes/Level.yaml", std::string(kScene));
    WriteTable("Languages/English", "LOADSCREEN\nLoading");
    ASSERT_TRUE(world().LoadSceneNow("Level"));
    Frames(1);
    EXPECT_EQ(TextAt("/LoadScreenCanvas/Black/Splash/Text")->text, "Loading");
    // The level has no picture: only the black and the caption show.
    EXPECT_FALSE(ImageAt("/LoadScreenCanvas/Black/Splash")->enabled());
    EXPECT_FALSE(LevelControl::allowPause);
    GameSeconds(1);
    // One of the two seconds leaves half the alpha. The pause returns only at the end, together
    // with the cover being switched off.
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
    // The fade-out runs for two seconds, so the fade-in has to set its own shorter time.
    EXPECT_EQ(SplashScreen::fadeTime.get(), SplashScreen::kFadeInSeconds);
    EXPECT_FALSE(LevelControl::allowPause);
    EXPECT_FALSE(Active("/_global/Menu Canvas/MainPanel"));
    EXPECT_TRUE(Active("/LoadScreenCanvas/Black"));
    GameSeconds(0.5f);
    EXPECT_NEAR(Alpha(), 0.5f, 0.03f);
    GameSeconds(0.55f);
    // At 1.05 s the fade is over and the pause is free again, though the cover stays on for the
    // load, unlike after a fade-out.
    EXPECT_TRUE(LevelControl::allowPause);
    EXPECT_TRUE(Active("/LoadScreenCanvas/Black"));
    EXPECT_GT(Alpha(), 0.95f);
}

TEST_F(SplashTest, TheMenuSplashLeavesThePauseAndTheRestartKeepsThePicture) {
    CopyShipped("Textures/Splashes/Range.png", "Textures/Splashes/Next.png");
    LoadLevel();
    Image* picture = ImageAt("/LoadScreenCanvas/Black/Splash");
    EXPECT_EQ(picture->sprite, nullptr);  // the level has no picture of its own

    // Set by hand so that the check after the call would catch a change; ShowNextLevelSplash would
    // turn it off.
    LevelControl::allowPause = true;
    SplashScreen::ShowNextLevelSplashMenu("Next");
    EXPECT_TRUE(LevelControl::allowPause);
    ASSERT_NE(picture->sprite, nullptr);
    EXPECT_TRUE(picture->enabled());
    EXPECT_EQ(picture->sprite, SplashScreen::LoadLevelSprite("Next"));
    // Kept for comparison, because the restart is given no scene name and has to leave the picture
    // that is up.
    auto shown = picture->sprite;

    GameSeconds(0.5f);
    // A restart during the fade starts it anew over the same picture.
    At("/LoadScreenCanvas")->GetComponent<SplashScreen>()->ShowRestartSplash();
    EXPECT_FALSE(LevelControl::allowPause);
    world().Frame(0.02f);
    // One 0.02 s frame of a one-second fade gives about 0.02. Had the fade gone on from its
    // middle, alpha would be above 0.5.
    EXPECT_LT(Alpha(), 0.05f);
    EXPECT_EQ(picture->sprite, shown);
}

TEST_F(SplashTest, ARestartAfterTheFadeOutFadesInTheScenesOwnPicture) {
    CopyShipped("Textures/Splashes/Range.png", "Textures/Splashes/Level.png");
    LoadLevel();
    // With the cover switched off by the fade-out, the restart has to turn it on again itself.
    ASSERT_FALSE(Active("/LoadScreenCanvas/Black"));
    Image* picture = ImageAt("/LoadScreenCanvas/Black/Splash");
    auto own = picture->sprite;
    ASSERT_NE(own, nullptr);

    At("/LoadScreenCanvas")->GetComponent<SplashScreen>()->ShowRestartSplash();
    GameSeconds(0.5f);
    EXPECT_EQ(picture->sprite, own);
    EXPECT_TRUE(picture->enabled());
    EXPECT_NEAR(picture->color.a, 0.5f, 0.03f);

    // A control's by-name call starts the same fade anew; its index is not read.
    GameSeconds(0.6f);
    // 1.1 s is past the one-second fade, so the pause is free and the message below has something
    // to take back.
    ASSERT_TRUE(LevelControl::allowPause);
    At("/LoadScreenCanvas")->SendMessage("ShowNextLevelSplash", Value(3), true);
    EXPECT_FALSE(LevelControl::allowPause);
    world().Frame(0.02f);
    EXPECT_LT(Alpha(), 0.05f);
    EXPECT_EQ(picture->sprite, own);
}

TEST_F(SplashTest, TheLevelChangeLoadsWhenTheFadeInEndsAndTheNextSceneShowsTheSamePicture) {
    CopyShipped("Textures/Splashes/Range.png", "Textures/Splashes/Next.png");
    LoadLevel();
    // The next scene has the same objects, so the canvas path used below still resolves after the
    // change, but to a new canvas.
    WriteResource("Scenes/Next.yaml", std::string(kScene));
    gui->LoadNextLevel("Next");
    auto fadedIn = ImageAt("/LoadScreenCanvas/Black/Splash")->sprite;
    ASSERT_NE(fadedIn, nullptr);
    // The load is tied to the end of the fade: 0.05 s before it the old level is still active, and
    // 0.05 s after it the next one is.
    GameSeconds(SplashScreen::kFadeInSeconds - 0.05f);
    EXPECT_EQ(world().activeSceneName(), "Level");
    GameSeconds(0.1f);
    ASSERT_EQ(world().activeSceneName(), "Next");
    EXPECT_EQ(ImageAt("/LoadScreenCanvas/Black/Splash")->sprite, fadedIn);
    EXPECT_FALSE(LevelControl::allowPause);
    // The new scene has begun its own two-second fade-out. About 0.05 s of it costs 0.025 of
    // alpha, so the cover is still nearly full.
    EXPECT_GT(Alpha(), 0.95f);
}

}  // namespace
