// Paints the shipped HUD and menus on a 4:3, a 16:10 and a 21:9 screen and
// checks that they hold together: every HUD widget and menu button lies on
// the screen and no two clickable widgets overlap. With KORVATH_UI_SHOTS=DIR
// set it saves the pictures there for a person to look at.
#include "engine/core/Log.h"
#include "engine/graphics/Draw2D.h"
#include "engine/graphics/Texture.h"
#include "engine/input/AxisConfig.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiScreen.h"
#include "level/gui/InGameGUI.h"
#include "tests/support/WorldFixture.h"
#include "tests/ui/SoftwareCanvas.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace eng;

namespace {

class HudPictureTest : public testing_support::WorldTest {
protected:
    void TearDown() override {
        UiScreen::SetSize(Vec2(0));
        Input::Reset();
        WorldTest::TearDown();
    }

    static constexpr float kFrame = 0.02f;

    /// The shipped template in a scene of its own, running: the GUI lays out
    /// and translates it; the controls and the level controller stay still.
    Object* PlaceGlobal() {
        Resources::SetRoot("resources");
        // The menus' gamepad cursors read the named axes, as in the game.
        std::ifstream axes("resources/Settings/InputAxes.yaml");
        std::stringstream text;
        text << axes.rdbuf();
        Input::ConfigureAxes(ReadAxisConfig(text.str(), "Settings/InputAxes.yaml"));
        world().SetSceneBuilder([](World& w, const std::string& name) {
            ReadContext context;
            bool built = SceneFiles::BuildFromText(w, kScene, name, context);
            for (const auto& message : context.Messages()) Log::Error("{}", message);
            return built;
        });
        EXPECT_TRUE(world().LoadSceneNow("HudPicture"));
        return world().Find("/_global");
    }

    static constexpr const char* kScene = R"(
- name: _global
  template: Prefabs/Global
  LevelControl: {enabled: false}
  VantarGamepad: {enabled: false}
  MotorMotionInput: {enabled: false}
- name: _SceneParameters
  SceneParams: {sectorModules: [/Module]}
- name: Module
- name: Player
  children:
    - name: PlayerCameraHolder
      children: [{name: PlayerCamera, SsrProbe: {}}]
)";

    /// Lays out and draws a frame; paints and saves it only when asked to (painting is slow).
    void Shot(int width, int height, const std::string& name) {
        UiScreen::SetSize(Vec2(width, height));
        world().Frame(kFrame);
        if (const char* dir = std::getenv("KORVATH_UI_SHOTS")) {
            ui_testing::SoftwareCanvas canvas(width, height);
            canvas.PaintDrawList();
            EXPECT_TRUE(canvas.SavePng(std::string(dir) + "/" + name + ".png"));
        }
        Draw2D::Clear();
    }

    static void ExpectOnScreen(Object& root, int width, int height) {
        const Rect screen{0, 0, float(width), float(height)};
        for (Image* image : root.GetComponentsInChildren<Image>(false)) {
            Rect r = image->rectTransform().ScreenRect();
            if (r.width >= screen.width) continue;  // full-screen overlays
            EXPECT_GE(r.x, -0.5f) << image->object().Path() << " at " << width << "x" << height;
            EXPECT_GE(r.y, -0.5f) << image->object().Path();
            EXPECT_LE(r.XMax(), screen.width + 0.5f) << image->object().Path() << " at " << width << "x" << height;
            EXPECT_LE(r.YMax(), screen.height + 0.5f) << image->object().Path();
        }
    }

    static void ExpectNoOverlappingButtons(Object& root) {
        std::vector<Button*> buttons = root.GetComponentsInChildren<Button>(false);
        for (size_t i = 0; i < buttons.size(); ++i)
            for (size_t j = i + 1; j < buttons.size(); ++j)
                EXPECT_FALSE(RectTransform::Of(buttons[i]->object())
                                 .ScreenRect()
                                 .Overlaps(RectTransform::Of(buttons[j]->object()).ScreenRect()))
                    << buttons[i]->object().Path() << " and " << buttons[j]->object().Path();
    }
};

TEST_F(HudPictureTest, HudAndMenusHoldFromFourThirdsToUltraWide) {
    Object* global = PlaceGlobal();
    ASSERT_NE(global, nullptr);
    struct ScreenSize {
        int width, height;
        const char* name;
    };
    const ScreenSize sizes[] = {{1024, 768, "4x3"}, {1280, 800, "16x10"}, {2520, 1080, "21x9"}};
    for (const auto& size : sizes) {
        global->Find("Menu Canvas/MainPanel")->SetActive(false);
        global->Find("GuiCanvas/MissionComplete")->SetActive(false);
        Shot(size.width, size.height, std::string("hud-") + size.name);
        ExpectOnScreen(*global->Find("GuiCanvas"), size.width, size.height);

        auto* gui = global->GetComponent<game::InGameGUI>();
        gui->OpenMenu();
        Shot(size.width, size.height, std::string("pause-menu-") + size.name);
        ExpectOnScreen(*global->Find("Menu Canvas/MainPanel"), size.width, size.height);
        ExpectNoOverlappingButtons(*global->Find("Menu Canvas"));
        gui->CloseMenu();

        gui->ShowEndMissionScreen(Vec3(250, 3, 120), true);
        Shot(size.width, size.height, std::string("mission-complete-") + size.name);
        ExpectNoOverlappingButtons(*global->Find("GuiCanvas"));
    }
}

TEST_F(HudPictureTest, BossBarMessagesBannerAndOverlaysHoldOnTheScreen) {
    Object* global = PlaceGlobal();
    ASSERT_NE(global, nullptr);
    auto* gui = global->GetComponent<game::InGameGUI>();
    global->Find("GuiCanvas/MissionComplete")->SetActive(false);
    world().Frame(kFrame);
    gui->SetBossHealthBar(Resources::Load<Sprite>("Textures/Gui/Characters/DaskIcon"), "Grathul the Warden");
    gui->UpdateBossHealth(0.6f);
    game::InGameGUI::ArenaMessage("*120 +2");
    game::InGameGUI::MakeWaveMessage("WAVE 3", 0);
    gui->ShowScreenBlood();
    // A shot from the left of the camera.
    gui->ShowDamageRing(world().Find("PlayerCamera")->position() + Vec3(-10, 0, 0));
    // Half-way through the banner's and message's clips.
    for (int i = 0; i < 25; ++i) world().Frame(kFrame);
    Draw2D::Clear();
    const struct {
        int width, height;
        const char* name;
    } sizes[] = {{1024, 768, "4x3"}, {2520, 1080, "21x9"}};
    for (const auto& size : sizes) {
        Shot(size.width, size.height, std::string("overlays-") + size.name);
        for (const char* part : {"Menu Canvas/BossHealth", "Menu Canvas/Messages", "Menu Canvas/MessagePanel"})
            ExpectOnScreen(*global->Find(part), size.width, size.height);
    }
}

}  // namespace
