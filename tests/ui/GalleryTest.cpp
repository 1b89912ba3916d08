// The widget gallery scene loads cleanly and shows every widget's text.
// With KORVATH_UI_SHOTS=DIR set, it also saves what it painted as PNG files
// there (closed and with the dropdown open) for a person to look at.
#include "engine/resources/Resources.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "tests/ui/SoftwareCanvas.h"
#include "tests/ui/UiFixture.h"

#include <cstdlib>

using namespace eng;

namespace {

class Gallery : public ui_testing::UiTest {
protected:
    ui_testing::SoftwareCanvas Shot(const char* name) {
        Input::BeginFrame(kFrame);
        world().Frame(kFrame);
        ui_testing::SoftwareCanvas canvas(1280, 800);
        canvas.PaintDrawList();
        Draw2D::Clear();
        if (const char* dir = std::getenv("KORVATH_UI_SHOTS")) {
            EXPECT_TRUE(canvas.SavePng(std::string(dir) + "/" + name + ".png"));
        }
        return canvas;
    }
};

}  // namespace

TEST_F(Gallery, ShowsEveryWidgetWithTextInFiveLanguages) {
    Resources::SetRoot("resources");
    ASSERT_TRUE(world().LoadSceneNow("UiGallery"));
    EXPECT_TRUE(errors.empty());
    auto shot = Shot("ui-gallery");
    for (Text* text : world().FindObjectsOfType<Text>()) {
        if (text->text.empty()) continue;
        EXPECT_GT(text->Layout().glyphs.size(), 0u) << text->object().Path();
        // Nothing overflows its box, sideways or below.
        Vec2 box = text->rectTransform().size() * Vec2(text->object().lossyScale());
        EXPECT_LE(text->Layout().size.x, box.x + 1) << text->object().Path();
        EXPECT_LE(text->Layout().size.y, box.y + 1) << text->object().Path();
    }
    // The background covers the screen; the title's gold glyphs show at the top left.
    EXPECT_GT(shot.Count({0, 0, 1280, 800}, {0.07f, 0.08f, 0.1f, 1}, 0.01f), 100000);
    EXPECT_GT(shot.Count({60, 740, 580, 60}, {0.95f, 0.75f, 0.3f, 1}, 0.1f), 500);

    auto* dropdown = Find("/Gallery/Dropdown")->GetComponent<Dropdown>();
    EXPECT_EQ(Find("/Gallery/Dropdown/Caption")->GetComponent<Text>()->text, "Português (Brasil)");
    dropdown->Show();
    Shot("ui-gallery-dropdown");
    ASSERT_TRUE(dropdown->IsExpanded());
    auto hits = EventSystem::RaycastAll(Vec2(dropdown->object().position()) - Vec2(0, 60));
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().object->name, "Item 1");
}
