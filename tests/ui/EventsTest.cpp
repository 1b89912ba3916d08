// Pointer events: hits, clicks, drags, scroll masks, locked mice and fingers.
#include "engine/scene/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/ui/UiFixture.h"

using namespace eng;
using ui_testing::UiTest;

namespace {

// Writes down every pointer event it hears, in order.
class EventLog : public Component, public PointerHandler {
public:
    std::vector<std::string> heard;
    // Starts with every bit set, so the log takes all events; a test clears bits to act as a
    // component that handles fewer.
    uint32_t handled = ~0u;

    uint32_t HandledUiEvents() const override { return handled; }
    void OnPointerEnter(const PointerEvent&) override { heard.emplace_back("enter"); }
    void OnPointerExit(const PointerEvent&) override { heard.emplace_back("exit"); }
    void OnPointerDown(const PointerEvent&) override { heard.emplace_back("down"); }
    void OnPointerUp(const PointerEvent&) override { heard.emplace_back("up"); }
    void OnPointerClick(const PointerEvent&) override { heard.emplace_back("click"); }
    void OnBeginDrag(const PointerEvent&) override { heard.emplace_back("begin drag"); }
    void OnDrag(const PointerEvent&) override { heard.emplace_back("drag"); }
    void OnEndDrag(const PointerEvent&) override { heard.emplace_back("end drag"); }
};

class Events : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas();
    }
    Object& root() { return canvas->object(); }
    // Keeps the order of RaycastAll, topmost first, so tests can compare positions in the list.
    std::vector<Object*> HitObjects(Vec2 at) {
        std::vector<Object*> out;
        for (auto& hit : EventSystem::RaycastAll(at)) out.push_back(hit.object);
        return out;
    }
    // Makes a 120x40 button at an offset from the canvas centre. The listener keeps the pointer,
    // so the counter must live as long as the button can be clicked.
    Button* MakeButton(const std::string& name, Vec2 position, int* clicks) {
        Image* image = ImageAt(root(), name, position, {120, 40});
        auto* button = image->object().AddComponent<Button>();
        button->onClick.AddListener([clicks] { ++*clicks; });
        return button;
    }

    Canvas* canvas = nullptr;
};

}  // namespace

COMPONENT(EventLog, Component) {}

TEST_F(Events, RayCastsListEveryHittableGraphicTopmostFirstWhateverItsAlpha) {
    Image* back = ImageAt(root(), "Back", {0, 0}, {400, 400});
    Image* invisible = ImageAt(back->object(), "Invisible", {0, 0}, {100, 100}, Color::Clear());
    Image* disabled = ImageAt(root(), "Disabled", {0, 0}, {100, 100});
    disabled->SetEnabled(false);
    Image* notHittable = ImageAt(root(), "Decoration", {0, 0}, {100, 100});
    notHittable->raycastTarget = false;
    // The second canvas has the higher order, 10, so its overlay is hit ahead of everything on the
    // first one.
    Canvas* above = MakeCanvas("Above", 10);
    Image* overlay = ImageAt(above->object(), "Overlay", {0, 0}, {50, 50});

    auto hits = HitObjects(Centre());
    // Five images lie under the centre, but the disabled one and the one with raycastTarget off do
    // not count. Of the rest, the overlay comes first, then the transparent child, then its
    // parent.
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0], &overlay->object());
    EXPECT_EQ(hits[1], &invisible->object());
    EXPECT_EQ(hits[2], &back->object());
    // Disabling an image keeps its children hittable; deactivating its object does not.
    back->SetEnabled(false);
    // The point 30 pixels off the centre misses the overlay, which reaches only 25, and still lies
    // in the transparent child, which reaches 50.
    EXPECT_EQ(HitObjects(Centre({30, 30})), std::vector<Object*>{&invisible->object()});
    back->object().SetActive(false);
    EXPECT_TRUE(HitObjects(Centre({30, 30})).empty());
}

TEST_F(Events, AClickNeedsPressAndReleaseOverTheSameButtonAndAnUnusableOneIgnoresIt) {
    int clicks = 0;
    Button* button = MakeButton("Play", {0, 0}, &clicks);
    ClickAt(Centre());
    EXPECT_EQ(clicks, 1);

    MouseTo(Centre());
    MouseButton(true);
    // The button reaches 60 pixels to each side, so 300 is well off it and the press must not
    // become a click.
    MouseTo(Centre({300, 0}));  // released elsewhere
    MouseButton(false);
    EXPECT_EQ(clicks, 1);

    button->interactable = false;
    ClickAt(Centre());
    // ExecuteClick reports true here while the count stays at 1, so its result does not tell
    // whether the button acted. Press() is refused in the same way.
    EXPECT_TRUE(EventSystem::ExecuteClick(&button->object()));
    button->Press();
    EXPECT_EQ(clicks, 1);
}

TEST_F(Events, EventsReachTheNearestHandlerUpTheTreeInOrder) {
    Image* panel = ImageAt(root(), "Panel", {0, 0}, {300, 100});
    // The log sits on the panel and the label above it has no handler, so what the mouse does over
    // the label has to travel up to the parent.
    auto* log = panel->object().AddComponent<EventLog>();
    ImageAt(panel->object(), "Label", {0, 0}, {100, 30});
    MouseTo(Centre());
    MouseButton(true);
    MouseButton(false);
    // The panel reaches 150 pixels to each side; moving to 500 leaves it and gives the final
    // "exit".
    MouseTo(Centre({500, 0}));
    EXPECT_EQ(log->heard, (std::vector<std::string>{"enter", "down", "up", "click", "exit"}));

    // Without a click handler the same press only goes down and up.
    log->heard.clear();
    // With only these two bits set, the release over the same object no longer yields a click.
    log->handled = kUiPointerDown | kUiPointerUp;
    ClickAt(Centre());
    EXPECT_EQ(log->heard, (std::vector<std::string>{"down", "up"}));
}

TEST_F(Events, ALockedMouseMakesNoEventsWhileFingersStillDo) {
    int clicks = 0;
    MakeButton("Fire", {0, 0}, &clicks);
    Input::SetCursor({false, CursorMode::Locked});
    ClickAt(Centre());
    EXPECT_EQ(clicks, 0);

    // The touch begins and ends in separate frames, each with its own Step(), so that the UI sees
    // a press and then a release.
    Input::Push(InputEvent::Touch(InputEventType::TouchBegan, 7, Centre()));
    Step();
    // A finger that has just lifted is still counted in the frame that reports it, hence a touch
    // count of 1 after this step.
    Input::Push(InputEvent::Touch(InputEventType::TouchEnded, 7, Centre()));
    Step();
    EXPECT_EQ(clicks, 1);
    // The finger still reaches the game.
    EXPECT_EQ(Input::TouchCount(), 1);
}

TEST_F(Events, ASliderTakesItsValueFromAPressADragOrADragSentAlone) {
    Image* track = ImageAt(root(), "Volume", {0, 0}, {200, 20});
    auto* slider = track->object().AddComponent<Slider>();
    slider->minValue = 0;
    slider->maxValue = 10;
    std::vector<float> changes;
    slider->onValueChanged.AddListener([&](const Value& v) { changes.push_back(*v.As<float>()); });

    // The track spans x 540 to 740. The pointer at 590 is 50 of 200 pixels along, so the value is
    // 0.25 x 10 = 2.5, and the press alone sets it.
    MouseTo(Centre({-50, 0}));  // a quarter along
    MouseButton(true);
    EXPECT_FLOAT_EQ(slider->value, 2.5f);
    MouseTo(Centre({50, 0}));
    MouseTo(Centre({500, 0}));  // beyond the end: clamped
    MouseButton(false);
    EXPECT_FLOAT_EQ(slider->value, 10);

    // Only the position is filled in and no press comes first; the centre is half way along, which
    // gives 5.
    PointerEvent bare;
    bare.position = Centre();
    EXPECT_TRUE(EventSystem::ExecuteDrag(&track->object(), bare));
    EXPECT_FLOAT_EQ(slider->value, 5);
    // One entry for each change: the press, the drag to 7.5, the clamped 10 and the lone drag. The
    // release adds none, as the value stays the same.
    EXPECT_EQ(changes, (std::vector<float>{2.5f, 7.5f, 10, 5}));
}

TEST_F(Events, TogglesFlipOnClickAndAGroupKeepsOneOn) {
    auto* group = root().AddComponent<ToggleGroup>();
    auto* a = ImageAt(root(), "A", {-100, 0}, {40, 40})->object().AddComponent<Toggle>();
    auto* b = ImageAt(root(), "B", {100, 0}, {40, 40})->object().AddComponent<Toggle>();
    // Only one toggle may be on when they join the group, so b is turned off first, without
    // telling any listener.
    b->SetIsOnWithoutNotify(false);
    a->SetGroup(group);
    b->SetGroup(group);
    std::vector<bool> aChanges;
    a->onValueChanged.AddListener([&](const Value& v) { aChanges.push_back(*v.As<bool>()); });

    // Clicking b also switches a off, which a's listener hears as the first entry, false. Clicking
    // a later adds the true.
    ClickAt(Centre({100, 0}));
    EXPECT_TRUE(b->isOn);
    EXPECT_FALSE(a->isOn);
    ClickAt(Centre({100, 0}));  // the one that is on stays on
    EXPECT_TRUE(b->isOn);
    ClickAt(Centre({-100, 0}));
    EXPECT_TRUE(a->isOn);
    EXPECT_FALSE(b->isOn);
    EXPECT_EQ(aChanges, (std::vector<bool>{false, true}));
}

TEST_F(Events, ADropdownsOpenListIsHitFirstAndPicksAnOption) {
    Image* box = ImageAt(root(), "Language", {0, 0}, {200, 30});
    auto* dropdown = box->object().AddComponent<Dropdown>();
    dropdown->AddOptions({"English", "Русский", "Português", "日本語", "Türkçe"});
    dropdown->itemHeight = 30;
    std::vector<int> changes;
    dropdown->onValueChanged.AddListener([&](const Value& v) { changes.push_back(*v.As<int>()); });
    // This image shares the canvas with the box and was made after it, so the open list has to be
    // put above it to be hit first.
    ImageAt(root(), "Below", {0, -90}, {300, 30});

    ClickAt(Centre());
    ASSERT_TRUE(dropdown->IsExpanded());
    // The list hangs below the box: its third row lies over "Below".
    Vec2 thirdRow = Centre({0, -15 - 30 * 2 - 15});
    auto hits = HitObjects(thirdRow);
    ASSERT_FALSE(hits.empty());
    // Rows are numbered from 0, so the third is "Item 2". Its centre is 15 (half the box) + 60
    // (two rows) + 15 (half a row) = 90 pixels below the box's centre, exactly where "Below" lies.
    EXPECT_EQ(hits.front()->name, "Item 2");
    ClickAt(thirdRow);
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->value, 2);

    ClickAt(Centre());
    // Picking the current option closes the list without a notification, and so does the click
    // beside it later; the changes therefore hold a single 2.
    ClickAt(thirdRow);  // the current option again: no change
    ClickAt(Centre());
    ClickAt(Centre({400, 300}));  // beside the list: closes, nothing picked
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(changes, std::vector<int>{2});
}

TEST_F(Events, AScrollListStacksActiveChildrenHidesHitsOutsideItsMaskAndLimitsItsContent) {
    // A 200x100 view at the centre; content hung from its top, five rows of 40.
    Image* view = ImageAt(root(), "View", {0, 0}, {200, 100});
    view->object().AddComponent<RectMask>();
    auto* scroll = view->object().AddComponent<ScrollRect>();
    RectTransform& content = Element(view->object(), "Content", {0, 0}, {0, 0});
    // Both anchors lie on the view's top edge and span its width, and the pivot is at the top, so
    // the content grows downwards as rows are added.
    content.anchorMin = {0, 1};
    content.anchorMax = {1, 1};
    content.pivot = {0.5f, 1};
    content.object().AddComponent<VerticalLayoutGroup>()->spacing = 5;
    scroll->content = &content;
    std::vector<Image*> rows;
    rows.reserve(5);
    for (int i = 0; i < 5; ++i) rows.push_back(ImageAt(content.object(), "Row " + std::to_string(i), {0, 0}, {0, 40}));
    rows[1]->object().SetActive(false);
    // The layout needs a frame to run; until then the content still has its height of 0.
    Step();

    // Four active rows of 40 and the three gaps of 5 between them make 175.
    EXPECT_FLOAT_EQ(content.size().y, 4 * 40 + 3 * 5);
    // Rows 0, 2, 3 follow each other without the inactive one's gap.
    EXPECT_FLOAT_EQ(rows[0]->rectTransform().ScreenRect().YMax(), 450);
    // The view's top is at 450, so row 2 starts at 450 - 40 - 5 = 405, and row 3 another 45 lower
    // at 360.
    EXPECT_FLOAT_EQ(rows[2]->rectTransform().ScreenRect().YMax(), 405);
    EXPECT_FLOAT_EQ(rows[3]->rectTransform().ScreenRect().YMax(), 360);
    // Row 3 reaches below the view: its hidden part is not hit, its shown part is.
    EXPECT_EQ(HitObjects({640, 355}).front(), &rows[3]->object());
    // Row 3 covers y 320 to 360, but the view ends at 350: at 355 it is hit, while at 340 it is
    // there and masked away.
    EXPECT_EQ(HitObjects({640, 340}), std::vector<Object*>{});

    // Content pushed far up from outside is held at the view's bottom edge.
    content.object().SetPosition(content.object().position() + Vec3(0, 1000, 0));
    // The limit is applied during the frame, not by SetPosition. The content is 175 tall in a view
    // of 100, so it can travel 75 pixels, and its lower edge comes to rest on the view's, at 350.
    Step();
    EXPECT_FLOAT_EQ(content.ScreenRect().YMin(), 350);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
    // A drag down moves it back, no further than its top.
    MouseTo({640, 380});
    MouseButton(true);
    MouseTo({640, 300});
    // The pointer moves down 180 pixels in all, more than the 75 the content can travel, so its
    // top stops at the view's top, 450.
    MouseTo({640, 200});
    MouseButton(false);
    EXPECT_FLOAT_EQ(content.ScreenRect().YMax(), 450);
}
