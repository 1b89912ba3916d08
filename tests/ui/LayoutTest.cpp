// Rectangles: anchors, pivots, canvas scaling, and being right at once.
#include "engine/core/Maths.h"
#include "engine/scene/Reflection.h"
#include "tests/ui/UiFixture.h"

using namespace eng;
using ui_testing::UiTest;

namespace {

class Layout : public UiTest {};

// Allows a thousandth of a pixel on each axis, so float rounding in the anchor and scale
// arithmetic passes; `what` names the case when a check fails.
void ExpectNear(Vec2 actual, Vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

// Asks for its rectangle during its own creation step.
class RectReader : public Component {
public:
    // Both are written only in OnCreate, so they keep what the creation step saw whatever moves
    // afterwards.
    Rect seen;
    Vec3 seenPosition{0};

protected:
    void OnCreate() override {
        seen = RectTransform::Of(object()).rect();
        seenPosition = object().position();
    }
};

}  // namespace

COMPONENT(RectReader, Component) {}

// Size is the anchor span times the parent's size, plus sizeDelta. The pivot lands at the parent's
// corner, plus the pivot's place within the anchor span, plus the anchored position. "Stretched
// across the top" gives a width of 1 * 400 + 0 = 400 and a height of 0 * 200 + 30 = 30, with the
// pivot at x = 440 + 0.5 * 400 = 640 and y = 500 - 10 = 490.
TEST_F(Layout, AnchorsPivotAndOffsetsPlaceThePivotInScreenPixels) {
    struct Case {
        const char* what;
        Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
        Vec2 pivotOnScreen, size;
    };
    // A 400x200 parent centred on the 1280x800 screen: it spans (440..840, 300..500).
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {640, 400}, {100, 50}},
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {450, 320}, {100, 50}},
        {"top-right corner, pivot at its own top right",
         {1, 1},
         {1, 1},
         {1, 1},
         {-5, -5},
         {80, 40},
         {835, 495},
         {80, 40}},
        {"stretched with a margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {640, 400}, {380, 180}},
        {"stretched across the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 30}, {640, 490}, {400, 30}},
    };
    Canvas* canvas = MakeCanvas();
    RectTransform& parent = Element(canvas->object(), "Panel", {0, 0}, {400, 200});
    for (const Case& c : cases) {
        RectTransform& r = Element(parent.object(), c.what, c.position, c.sizeDelta);
        // Anchors and pivot change after Element has set position and size, and no frame runs
        // before the reads, so size() and position() must answer from the fields as they stand
        // now.
        r.anchorMin = c.anchorMin;
        r.anchorMax = c.anchorMax;
        r.pivot = c.pivot;
        ExpectNear(r.size(), c.size, c.what);
        ExpectNear(Vec2(r.position()), c.pivotOnScreen, c.what);
    }
}

TEST_F(Layout, ScreenRectangleFollowsPivotAndAccumulatedScale) {
    // An element at (100, 50) with a 200x100 rectangle, as the touch controls read it.
    Canvas* canvas = MakeCanvas();
    RectTransform& r = Element(canvas->object(), "Button", {0, 0}, {200, 100});
    r.object().SetPosition({100, 50, 0});
    // SetPosition places the pivot, so half the size comes off: 100 - 200 / 2 = 0 and 50 - 100 / 2
    // = 0.
    ExpectNear(r.ScreenRect().Position(), {0, 0}, "centred pivot");
    r.SetPivot({0, 0});
    // Position is written again after each pivot change, so the expected corner does not depend on
    // where SetPivot leaves the element.
    r.object().SetPosition({100, 50, 0});
    ExpectNear(r.ScreenRect().Position(), {100, 50}, "pivot at the corner");
    r.SetPivot({0.5f, 0.5f});
    r.object().SetLocalScale({2, 2, 1});
    r.object().SetPosition({100, 50, 0});
    EXPECT_FLOAT_EQ(r.object().lossyScale().x, 2);
    // Scale grows the rectangle about its pivot: 200x100 becomes 400x200, and its corner is 100 -
    // 200 = -100, 50 - 100 = -50.
    ExpectNear(r.ScreenRect().Position(), {-100, -50}, "scaled");
    ExpectNear(r.ScreenRect().Size(), {400, 200}, "scaled size");
}

TEST_F(Layout, CanvasScalesWithTheScreenMatchingWidthHeightOrBetween) {
    struct Case {
        Vec2 screen;
        float match;
        float scale;
    };
    // Match 0 takes the width ratio (1920 / 1280 = 1.5) and match 1 the height ratio (1080 / 800 =
    // 1.35). Between them the blend is geometric: ratios of 2 and 1 at 0.5 give sqrt(2), where a
    // plain average would give 1.5.
    const Case cases[] = {
        {{1280, 800}, 0, 1},
        {{1920, 1200}, 0, 1.5f},
        {{1920, 1080}, 0, 1.5f},
        {{1920, 1080}, 1, 1.35f},
        {{2560, 800}, 0.5f, std::sqrt(2.0f)},
    };
    Canvas* canvas = MakeCanvas();
    canvas->scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    canvas->referenceResolution = {1280, 800};
    RectTransform& corner = Element(canvas->object(), "Corner", {-20, -10}, {40, 20});
    // With anchors and pivot all at the top right, the pivot stays 20 units left of the screen's
    // corner and 10 below it at every scale.
    corner.anchorMin = corner.anchorMax = corner.pivot = Vec2(1, 1);
    for (const Case& c : cases) {
        UiScreen::SetSize(c.screen);
        canvas->matchWidthOrHeight = c.match;
        // Anchored positions stay in canvas units; the pivot follows the corner in pixels.
        Vec2 pivot(corner.position());
        // position() above is the first call made after the match write; scaleFactor is a plain
        // field and is read only after it.
        EXPECT_NEAR(canvas->scaleFactor, c.scale, 1e-4f) << c.screen.x << "x" << c.screen.y;
        ExpectNear(pivot, c.screen - Vec2(20, 10) * c.scale, "corner");
        EXPECT_NEAR(corner.object().lossyScale().x, c.scale, 1e-4f);
        // Just the matched axis keeps its reference length: 1920x1080 matched on width is 1280x720
        // canvas units.
        ExpectNear(RectTransform::Of(canvas->object()).size(), c.screen / c.scale, "canvas size");
    }
    canvas->scaleMode = CanvasScaleMode::ConstantPixelSize;
    // In this mode scaleFactor is an input instead of a result: the (20, 10) offset becomes 40x20
    // pixels, so the corner's pivot sits at (960, 580).
    canvas->scaleFactor = 2;
    UiScreen::SetSize({1000, 600});
    ExpectNear(Vec2(corner.position()), Vec2(1000, 600) - Vec2(40, 20), "constant scale 2");
}

TEST_F(Layout, RectanglesAreRightInCreationStepsWhileInactiveAndStraightAfterAWrite) {
    Canvas* canvas = MakeCanvas();
    RectTransform& panel = Element(canvas->object(), "Panel", {0, 0}, {400, 200});
    // Switched off before the child exists, so every rectangle up to SetActive(true) is worked out
    // inside an inactive tree.
    panel.object().SetActive(false);
    RectTransform& child = Element(panel.object(), "Child", {0, 0}, {50, 50});
    child.anchorMin = child.anchorMax = child.pivot = Vec2(0, 0);
    ExpectNear(Vec2(child.position()), {440, 300}, "inside an inactive panel");

    panel.sizeDelta = {600, 200};  // a plain field write
    // The panel widens about its centred pivot, so its left edge, which the child is anchored to,
    // moves to 640 - 600 / 2 = 340; the bottom stays at 300.
    ExpectNear(child.ScreenRect().Position(), {340, 300}, "after the parent's write");

    panel.object().SetPosition({100, 100, 0});  // the pivot, in screen pixels
    // The panel is 600x200 by now, so its bottom-left corner is 100 - 300 = -200 across and 100 -
    // 100 = 0 up.
    ExpectNear(child.ScreenRect().Position(), {-200, 0}, "children follow the write");
    ExpectNear(panel.anchoredPosition, {100 - 640, 100 - 400}, "a world write becomes the anchored position");

    World::Get().CreateObject("Reader", &panel.object())->AddComponent<RectReader>();
    auto* reader = panel.object().Find("Reader")->GetComponent<RectReader>();
    panel.object().SetActive(true);
    // No frame runs after SetActive(true), so OnCreate must have run by the time it returns. The
    // reader was given no size or position: 100 is the width it starts with, and its x is that of
    // the panel's centre.
    EXPECT_FLOAT_EQ(reader->seen.width, 100);
    EXPECT_FLOAT_EQ(reader->seenPosition.x, 100);
}

TEST_F(Layout, PositiveZRotationTurnsCounterClockwiseAndZNeitherClipsNorSorts) {
    Canvas* canvas = MakeCanvas();
    RectTransform& bar = Element(canvas->object(), "Bar", {0, 0}, {100, 20});
    bar.object().SetLocalEulerAngles({0, 0, 90});
    auto corners = bar.WorldCorners();
    // The bottom-left corner swings below the centre and to the right.
    EXPECT_NEAR(corners[0].x, 650, 1e-3f);
    EXPECT_NEAR(corners[0].y, 350, 1e-3f);
    // The bar now stands upright, reaching 50 up and down but just 10 to each side: 40 above the
    // centre is inside, 40 to the right is outside.
    EXPECT_TRUE(bar.ContainsScreenPoint({640, 440}));
    EXPECT_FALSE(bar.ContainsScreenPoint({680, 400}));

    bar.object().SetLocalEulerAngles({0, 0, 0});
    Vec3 p = bar.object().localPosition();
    // x and y are written back unchanged, so depth alone differs in the checks below.
    bar.object().SetLocalPosition({p.x, p.y, -500});
    EXPECT_TRUE(bar.ContainsScreenPoint({640, 400}));
    EXPECT_FLOAT_EQ(bar.anchoredPosition.x, 0);
}

TEST_F(Layout, CanvasesOfEqualOrderDrawInSceneOrderWhileSwitchedOn) {
    Canvas* later = MakeCanvas("Later");
    Canvas* earlier = MakeCanvas("Earlier");
    earlier->object().SetSiblingIndex(0);  // made second, first in the scene
    Object* holder = world().CreateObject("Holder");
    Canvas* held = MakeCanvas("Held");
    held->object().SetParent(holder);
    Canvas* nested = MakeCanvas("Nested", -5);
    // Its order of -5 would put it first in the list if it were taken for a root.
    nested->object().SetParent(&later->object());  // orders its tree only, never a root
    using Order = std::vector<Canvas*>;
    EXPECT_EQ(Canvas::RootCanvasesInDrawOrder(), (Order{earlier, later, held}));
    held->SetEnabled(false);
    holder->SetActive(false);
    held->SetEnabled(true);  // on, but under a switched-off object
    earlier->SetEnabled(false);
    EXPECT_EQ(Canvas::RootCanvasesInDrawOrder(), (Order{later}));
    holder->SetActive(true);
    earlier->SetEnabled(true);
    EXPECT_EQ(Canvas::RootCanvasesInDrawOrder(), (Order{earlier, later, held}));
    world().Destroy(&earlier->object());
    // The list is read a frame after Destroy, so this does not pin down when within that frame the
    // canvas drops out.
    Frames(1);
    EXPECT_EQ(Canvas::RootCanvasesInDrawOrder(), (Order{later, held}));
}

TEST_F(Layout, CanvasesDrawInOrderWithTheSplashOnTop) {
    // Made first but expected last, so creation order cannot pass for sorting by order.
    Canvas* splash = MakeCanvas("Splash", Canvas::kSplashOrder);
    Canvas* hud = MakeCanvas("HUD", 0);
    Canvas* menu = MakeCanvas("Menu", 5);
    auto order = Canvas::RootCanvasesInDrawOrder();
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0], hud);
    EXPECT_EQ(order[1], menu);
    EXPECT_EQ(order[2], splash);
}
