// Paints the shipped HUD and menus on a 4:3, a 16:10 and a 21:9 screen and
// checks that they hold together: every HUD widget and menu button lies on
// the screen and no two clickable widgets overlap. With KORVATH_UI_SHOTS=DIR
// set it saves the pictures there for a person to look at.
#include "engine/graphics/Draw2D.h"
#include "engine/platform/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/WorldFixture.h"
#include "tests/ui/SoftwareCanvas.h"

#include <cstdlib>
#include <string>
#include <vector>

using namespace eng;

namespace {

class HudPictureTest : public testing_support::WorldTest {
protected:
    static constexpr float kFrame = 0.02f;

    /// The template's tree in the world, inert: its game components do not run,
    /// its canvases lay out and draw.
    Object* PlaceGlobal() {
        Resources::SetRoot("resources");
        Prefab global = Prefab::Load("Prefabs/Global");
        EXPECT_TRUE(global);
        return world().AddTree(World::CopyTree(*global));
    }

    void Shot(int width, int height, const std::string& name) {
        Screen::SetHeadlessSize(width, height);
        world().Frame(kFrame);
        ui_testing::SoftwareCanvas canvas(width, height);
        canvas.PaintDrawList();
        Draw2D::Clear();
        if (const char* dir = std::getenv("KORVATH_UI_SHOTS")) {
            EXPECT_TRUE(canvas.SavePng(std::string(dir) + "/" + name + ".png"));
        }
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

        global->Find("Menu Canvas/MainPanel")->SetActive(true);
        Shot(size.width, size.height, std::string("pause-menu-") + size.name);
        ExpectOnScreen(*global->Find("Menu Canvas/MainPanel"), size.width, size.height);
        ExpectNoOverlappingButtons(*global->Find("Menu Canvas"));
        global->Find("Menu Canvas/MainPanel")->SetActive(false);

        global->Find("GuiCanvas/MissionComplete")->SetActive(true);
        Shot(size.width, size.height, std::string("mission-complete-") + size.name);
        ExpectNoOverlappingButtons(*global->Find("GuiCanvas"));
    }
}

}  // namespace
