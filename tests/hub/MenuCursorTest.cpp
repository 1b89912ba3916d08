// The gamepad's menu cursor: it stays on the screen, clicks every clickable
// element under it once per press, down to a backdrop that covers the rest,
// drags sliders and hides while it rests.
#include "characters/controls/VantarCursor.h"
#include "engine/input/AxisSource.h"
#include "engine/input/InputEvent.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "tests/hub/FrontEndFixture.h"

using namespace eng;
using namespace game;

namespace {

/// Counts the clicks its buttons pass on.
class ClickCounter : public Component {
public:
    // Shared by the scene's buttons, so it counts clicks without telling which button sent them.
    int clicks = 0;
    void Count() { ++clicks; }
};

// Registers the type and its method by name, which lets the scene text create a ClickCounter and
// bind onClick to ClickCounter.Count.
COMPONENT(ClickCounter, Component) { MESSAGE(Count); }

// Anchors and pivots at zero make each anchoredPosition the lower left corner, counted from the
// parent's. Lower covers x 100 to 300 and y 100 to 160, Upper x 150 to 350 and y 120 to 180, so
// they overlap from (150, 120) to (300, 160). OnTop lies at (680 + 40, 130 + 30) = (720, 160), and
// its label fills its right half, from x 770 to 820. The cursor's image is no raycast target, so
// it cannot block what lies under it.
constexpr const char* kScene = R"(
- name: EventSystem
  EventSystem: {}
- name: Counter
  ClickCounter: {}
- name: Menu
  Canvas: {}
  GraphicRaycaster: {}
  children:
    - name: Lower
      RectTransform: {anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], anchoredPosition: [100, 100], sizeDelta: [200, 60]}
      Image: {}
      Button: {onClick: [{target: /Counter, call: ClickCounter.Count}]}
    - name: Upper
      RectTransform: {anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], anchoredPosition: [150, 120], sizeDelta: [200, 60]}
      Image: {}
      Button: {onClick: [{target: /Counter, call: ClickCounter.Count}]}
    - name: Volume
      RectTransform: {anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], anchoredPosition: [100, 400], sizeDelta: [400, 30]}
      Image: {}
      Slider: {minValue: 0, maxValue: 1, value: 0}
    - name: Level
      RectTransform: {anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], anchoredPosition: [600, 500], sizeDelta: [200, 30]}
      Image: {}
      Dropdown: {itemHeight: 30, options: [{text: Easy}, {text: Normal}, {text: Hard}]}
    # A button, and an overlay over it with a button of its own.
    - name: Covered
      RectTransform: {anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], anchoredPosition: [700, 150], sizeDelta: [200, 60]}
      Image: {}
      Button: {onClick: [{target: /Counter, call: ClickCounter.Count}]}
    - name: Overlay
      RectTransform: {anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], anchoredPosition: [680, 130], sizeDelta: [260, 120]}
      Image: {}
      children:
        - name: OnTop
          RectTransform: {anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], anchoredPosition: [40, 30], sizeDelta: [100, 30]}
          Image: {}
          Button: {onClick: [{target: /Counter, call: ClickCounter.Count}]}
          children:
            - name: Label
              RectTransform: {anchorMin: [0.5, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}
              Image: {}
- name: Cursor Canvas
  Canvas: {sortingOrder: 10}
  children:
    - name: Cursor
      RectTransform: {sizeDelta: [30, 30]}
      Image: {raycastTarget: false}
      VantarCursor: {raycaster: /Menu, eveSystem: /EventSystem, cursorObject: ., autoHide: true}
)";

// The id must be the same in the added event and in each later button or axis event, since it ties
// them to one pad.
constexpr int kPad = 3;

class MenuCursorTest : public frontend_test::FrontEndTest {
protected:
    // The base SetUp resets the input, so the axes and the pad are set up after it. The closing
    // tick takes in the new pad and gives the cursor its first frame before a test begins.
    void SetUp() override {
        FrontEndTest::SetUp();
        // The cursor reads the stick through the two movement axes.
        Input::ConfigureAxes({{.name = "Horizontal", .kind = AxisSourceKind::JoystickAxis, .axis = 1},
                              {.name = "Vertical", .kind = AxisSourceKind::JoystickAxis, .axis = 2}});
        WriteResource("Scenes/Cursor.yaml", kScene);
        ASSERT_TRUE(world().LoadSceneNow("Cursor"));
        Input::Push(InputEvent::ControllerAdded(kPad, "Test pad"));
        Tick(1);
        // Valid as long as the Cursor scene stays loaded, and no test here loads another.
        cursor = world().Find("/Cursor Canvas/Cursor");
    }
    // The tick lets the cursor react to its new place, by clamping to the screen or dragging a
    // slider, before the test reads anything.
    void PutAt(Vec2 at) {
        cursor->SetPosition(Vec3(at, 0));
        Tick(1);
    }
    // Only queues the event: a press or release takes effect at the next Tick, so each needs a
    // tick of its own.
    void Button(bool down) { Input::Push(InputEvent::ControllerButton(kPad, 0, down)); }
    int Clicks() { return world().Find("/Counter")->GetComponent<ClickCounter>()->clicks; }
    Object* cursor = nullptr;
};

TEST_F(MenuCursorTest, StaysOnTheScreen) {
    // Both axes are clamped separately, and the edges themselves are allowed: x goes from -50 to 0
    // and y from 80 above the top to the height.
    PutAt({-50, Screen::height() + 80.0f});
    EXPECT_EQ(Vec2(cursor->position()), Vec2(0, Screen::height()));
    PutAt({Screen::width() + 10.0f, -3});
    EXPECT_EQ(Vec2(cursor->position()), Vec2(Screen::width(), 0));
}

TEST_F(MenuCursorTest, OnePressClicksEveryButtonUnderItOnce) {
    // Upper begins only at x 150, so this point touches Lower alone.
    PutAt({120, 110});  // on the lower button alone
    Button(true);
    Tick(3);  // held: no further clicks
    Button(false);
    Tick(1);
    EXPECT_EQ(Clicks(), 1);
    PutAt({170, 140});  // where the two overlap
    Button(true);
    Tick(1);
    Button(false);
    Tick(1);
    // One click from before plus one from each of the two overlapping buttons.
    EXPECT_EQ(Clicks(), 3);
    PutAt({600, 600});  // nothing there
    Button(true);
    Tick(1);
    Button(false);
    Tick(1);
    EXPECT_EQ(Clicks(), 3);
}

// An overlay's backdrop keeps the press from the button it covers, as it
// does the mouse's; a button on the overlay, or its label, takes it.
TEST_F(MenuCursorTest, AnOverlayCoversTheButtonsBeneathIt) {
    // Each point also lies on the covered button, which spans (700, 150) to (900, 210). The first
    // misses OnTop, which ends at x 820. The second is on OnTop left of its label, and the third
    // is on the label, which has no button, so the click goes to its parent. A count of 1 rather
    // than 2 shows that the covered button got nothing.
    const struct {
        Vec2 at;
        int clicks;
        const char* what;
    } cases[] = {
        {{850, 200}, 0, "the backdrop over the covered button"},
        {{725, 165}, 1, "the overlay's button, over the covered one"},
        {{810, 180}, 1, "the label on the overlay's button"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The counter runs on across the cases, so only the difference belongs to this one.
        const int before = Clicks();
        PutAt(c.at);
        Button(true);
        Tick(1);
        Button(false);
        Tick(1);
        EXPECT_EQ(Clicks() - before, c.clicks);
    }
}

TEST_F(MenuCursorTest, OpensAListAndPicksAnOptionFromIt) {
    auto* level = world().Find("/Menu/Level")->GetComponent<Dropdown>();
    auto press = [&](Vec2 at) {
        PutAt(at);
        Button(true);
        Tick(1);
        Button(false);
        Tick(1);
    };
    press({700, 515});
    ASSERT_TRUE(level->IsExpanded());
    // The rows are 30 high and hang from the box's lower edge at 500, so the third spans 440 down
    // to 410 and its middle is 425. Picking it gives the index 2, counted from zero.
    press({700, 500 - 30 * 2 - 15});  // the third row hangs below the box
    EXPECT_FALSE(level->IsExpanded());
    EXPECT_EQ(level->value, 2);
}

TEST_F(MenuCursorTest, HeldPressDragsASliderUntilRelease) {
    Slider* slider = world().Find("/Menu/Volume")->GetComponent<Slider>();
    // The slider spans x 100 to 500, so x 200 means (200 - 100) / 400 = 0.25, and x 400 below
    // means 0.75.
    PutAt({200, 415});
    Button(true);
    Tick(2);
    EXPECT_NEAR(slider->value, 0.25f, 0.05f);
    // The button is still down, so moving alone changes the value.
    PutAt({400, 415});
    EXPECT_NEAR(slider->value, 0.75f, 0.05f);
    Button(false);
    Tick(1);
    // Would be 0.5 if the drag went on; after the release the value stays where it was.
    PutAt({300, 415});
    EXPECT_NEAR(slider->value, 0.75f, 0.05f);
}

TEST_F(MenuCursorTest, HiddenUntilItMovesAndAgainAfterItRests) {
    Image* image = cursor->GetComponent<Image>();
    Input::Push(InputEvent::ControllerAxis(kPad, 1, 1));  // the pad drives the menu
    // The stick goes back to rest before the tick, so the pad becomes the live input without
    // pushing the cursor along.
    Input::Push(InputEvent::ControllerAxis(kPad, 1, 0));
    Tick(1);
    EXPECT_FALSE(image->enabled());
    PutAt({300, 300});
    Tick(1);  // the motion shows in the next frame's velocity
    EXPECT_TRUE(image->enabled());
    // About 210 frames without motion, enough for the cursor to count as resting.
    Tick(static_cast<int>(4.2f / kFrame));
    EXPECT_FALSE(image->enabled());
}

TEST_F(MenuCursorTest, DrawnOnlyWhileThePadIsTheLiveInput) {
    Image* image = cursor->GetComponent<Image>();
    struct Case {
        const char* device;
        InputEvent event;
        bool drawn;
    };
    // The order matters, since each case starts from the device the one before left live. The
    // drifting stick follows the key, so its 0.1 must not take the input back, whereas 0.9 after
    // the mouse does.
    const Case cases[] = {
        {"pad button", InputEvent::ControllerButton(kPad, 1, true), true},
        {"mouse", InputEvent::MouseMove(Vec2(10, 10), Vec2(4, 0)), false},
        {"pad stick past its dead zone", InputEvent::ControllerAxis(kPad, 2, 0.9f), true},
        {"key", InputEvent::KeyDown(KeyCode::W), false},
        {"pad stick drifting at rest", InputEvent::ControllerAxis(kPad, 2, 0.1f), false},
        {"finger", InputEvent::Touch(InputEventType::TouchBegan, 5, Vec2(20, 20)), false},
    };
    // Kept outside the loop so that each case moves the cursor 40 further; setting the same place
    // again would be no motion.
    float x = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        Input::Push(c.event);
        PutAt({x += 40, 300});  // moving, so an auto-hiding cursor would show
        Tick(1);
        EXPECT_EQ(image->enabled(), c.drawn);
    }
}

}  // namespace
