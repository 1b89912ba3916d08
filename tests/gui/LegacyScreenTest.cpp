// Legacy screen texts scaled from the authoring size, and the plain gamepad
// pointer that moves a cursor picture by the stick.
#include "engine/input/AxisConfig.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/LegacyScreen.h"
#include "level/gui/JoystickCursor.h"
#include "level/gui/Resize.h"
#include "tests/support/WorldFixture.h"

#include <fstream>
#include <sstream>

using namespace eng;
using namespace game;

namespace {

class LegacyScreenTest : public testing_support::WorldTest {
protected:
    // The screen size is static, so the authoring size is put back for tests that count on it.
    void TearDown() override {
        Input::Reset();
        Screen::SetHeadlessSize(1280, 800);
        WorldTest::TearDown();
    }
};

TEST_F(LegacyScreenTest, TextOffsetFollowsEachAxisAndFontSizeIsTruncated) {
    Object* item = world().CreateObject("Label");
    auto* text = item->AddComponent<ScreenText>();
    text->fontSize = 15;
    text->pixelOffset = {128, 80};
    // The width factor is 1000 / 1280 = 0.78125 and the height factor 400 / 800 = 0.5. The font
    // follows the width, 15 * 0.78125 = 11.71, cut to 11; the offset takes one factor per axis,
    // giving 100 and 40.
    Screen::SetHeadlessSize(1000, 400);
    Resize::Text(*item);
    EXPECT_EQ(text->fontSize, 11);  // 11.71...
    EXPECT_FLOAT_EQ(text->pixelOffset.x, 100);
    EXPECT_FLOAT_EQ(text->pixelOffset.y, 40);

    expectErrors = true;  // a bare object has nothing to scale
    Resize::Text(*world().CreateObject("Bare"));
    EXPECT_TRUE(ErrorMentions("Bare"));
}

TEST_F(LegacyScreenTest, CursorMovesTenPixelsAFrameWithTheStickWhateverTheFrameTime) {
    std::ifstream file("resources/Settings/InputAxes.yaml");
    std::stringstream axes;
    axes << file.rdbuf();
    Input::Reset();
    Input::ConfigureAxes(ReadAxisConfig(axes.str(), "InputAxes.yaml"));
    Input::Push(InputEvent::ControllerAdded(1, "pad"));
    Input::Push(InputEvent::ControllerAxis(1, 1, 1));  // left stick fully right
    // Takes the pushed events in at the input phase of each frame, before the cursor reads the
    // stick.
    const int hook = world().AddHook(Phase::Input, [] { Input::BeginFrame(0.02f); });

    Object* picture = world().CreateObject("Cursor");
    picture->SetPosition({640, 400, 0});
    auto* cursor = world().CreateObject("Menu")->AddComponent<JoystickCursor>();
    cursor->curImage = picture->AddComponent<Image>();
    // One frame lets the stick's events arrive before the starting place is read.
    Frames(1, 0.02f);
    const float startX = picture->position().x;
    // Sixty frames at ten pixels make 600, though the first thirty last 0.5 s and the others 1.5
    // s. A move scaled by frame time would miss this.
    Frames(30, 1.0f / 60);
    Frames(30, 0.05f);
    EXPECT_FLOAT_EQ(picture->position().x - startX, 600);
    EXPECT_FLOAT_EQ(picture->position().y, 400);
    world().RemoveHook(hook);
}

}  // namespace
