// The loading canvas that keeps its own state: its pictures by build index,
// its fade-out at the start and the fade-ins that scene data asks for.
#include "engine/graphics/Texture.h"
#include "hub/splash/SplashScreenMenu.h"
#include "level/runtime/LevelControl.h"
#include "tests/gui/GuiFixture.h"

using namespace eng;
using namespace game;

namespace {

class SplashMenuTest : public gui_test::GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        CopyShipped("Prefabs/Gui/LoadScreenCanvasMenu.yaml");
        for (const char* scene : {"MainMenu", "Shelter", "Credits", "Range"})
            CopyShipped(std::string("Textures/Splashes/") + scene + ".png");
        WriteTable("Languages/English", "LOADSCREEN\nLoading");
    }

    /// The shipped canvas alone in a scene at build index 2, started.
    void LoadGallery() {
        WriteResource("Scenes/Gallery.yaml", "- name: Cover\n  template: Prefabs/Gui/LoadScreenCanvasMenu\n");
        world().SetBuildList({"Menu", "Level", "Gallery"});
        ASSERT_TRUE(world().LoadSceneNow("Gallery"));
        Frames(1);
        splash = At("/Cover")->GetComponent<SplashScreenMenu>();
    }

    Image* Picture() { return ImageAt("/Cover/Black/Splash"); }
    float Alpha() { return ImageAt("/Cover/Black")->color.a; }
    std::shared_ptr<Sprite> Splash(const char* scene) {
        return Resources::Load<Sprite>(std::string("Textures/Splashes/") + scene);
    }

    SplashScreenMenu* splash = nullptr;
};

TEST_F(SplashMenuTest, TheSceneStartsUnderItsOwnPictureFadingOutOverTwoSeconds) {
    LoadGallery();
    EXPECT_EQ(Picture()->sprite, Splash("Shelter"));
    EXPECT_TRUE(Picture()->enabled());
    EXPECT_EQ(TextAt("/Cover/Black/Splash/Text")->text, "Loading");
    EXPECT_FALSE(LevelControl::allowPause);
    GameSeconds(1);
    EXPECT_NEAR(Alpha(), 0.5f, 0.03f);
    EXPECT_NEAR(Picture()->color.a, 0.5f, 0.03f);
    EXPECT_NEAR(TextAt("/Cover/Black/Splash/Text")->color.a, 0.5f, 0.03f);
    GameSeconds(1.05f);
    EXPECT_TRUE(LevelControl::allowPause);
    EXPECT_FALSE(Active("/Cover/Black"));
    EXPECT_EQ(Picture()->sprite, Splash("Shelter"));
}

TEST_F(SplashMenuTest, TheNextLevelSplashFadesInThatPictureAndLeavesThePauseAlone) {
    LoadGallery();
    GameSeconds(2.1f);
    for (bool allowed : {true, false}) {
        SCOPED_TRACE(allowed);
        LevelControl::allowPause = allowed;
        At("/Cover")->SendMessage("ShowNextLevelSplash", 4, true);
        EXPECT_EQ(splash->fadeTime, SplashScreenMenu::kFadeInSeconds);
        EXPECT_EQ(Picture()->sprite, Splash("Range"));
        EXPECT_TRUE(Active("/Cover/Black"));
        GameSeconds(0.5f);
        EXPECT_NEAR(Alpha(), 0.5f, 0.03f);
        GameSeconds(0.55f);
        // The cover stays up for the load that follows.
        EXPECT_TRUE(Active("/Cover/Black"));
        EXPECT_GT(Alpha(), 0.95f);
        EXPECT_EQ(LevelControl::allowPause, allowed);
    }
}

TEST_F(SplashMenuTest, TheRestartClosesTheMenuAndHoldsThePauseBackPastTheFade) {
    LoadLevel("- name: Cover\n  template: Prefabs/Gui/LoadScreenCanvasMenu\n");
    splash = At("/Cover")->GetComponent<SplashScreenMenu>();
    // The level's build index has no picture: the cover is the black and the caption.
    EXPECT_EQ(Picture()->sprite, nullptr);
    EXPECT_FALSE(Picture()->enabled());
    gui->OpenMenu();
    ASSERT_TRUE(Active("/_global/Menu Canvas/MainPanel"));
    splash->ShowNextLevelSplash(2);
    GameSeconds(0.5f);
    // A restart during the fade starts it anew over the same picture.
    splash->ShowRestartSplash();
    EXPECT_FALSE(Active("/_global/Menu Canvas/MainPanel"));
    EXPECT_FALSE(LevelControl::allowPause);
    world().Frame(0.02f);
    EXPECT_LT(Alpha(), 0.05f);
    EXPECT_EQ(Picture()->sprite, Splash("Shelter"));
    GameSeconds(1.1f);
    EXPECT_GT(Alpha(), 0.95f);
    EXPECT_FALSE(LevelControl::allowPause);
}

TEST_F(SplashMenuTest, AnIndexBeyondTheListShowsNoPicture) {
    LoadGallery();
    splash->ShowNextLevelSplash(9);
    EXPECT_EQ(Picture()->sprite, nullptr);
    EXPECT_FALSE(Picture()->enabled());
    EXPECT_TRUE(Active("/Cover/Black"));
}

}  // namespace
