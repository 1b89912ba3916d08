// What the UI puts on screen, painted from the drawing list.
#include "engine/scene/Reflection.h"
#include "engine/ui/Label.h"
#include "engine/ui/LegacyScreen.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "tests/ui/SoftwareCanvas.h"
#include "tests/ui/UiFixture.h"

using namespace eng;
using ui_testing::SoftwareCanvas;

namespace {

const Color kRed{1, 0, 0, 1};
const Color kGreen{0, 1, 0, 1};
const Color kBlue{0, 0, 1, 1};

// The canvas is 1280x800 with its centre at (640, 400) and y pointing up. Elements are placed by
// their offset from that centre, while the probes use screen pixels: an image at {300, 0} is
// centred on (940, 400).
class Drawing : public ui_testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas();
    }
    // Runs one frame and paints the drawing list it leaves behind. The list is cleared afterwards
    // so that this frame's drawing stays out of the next shot.
    SoftwareCanvas Paint() {
        Input::BeginFrame(kFrame);
        world().Frame(kFrame);
        SoftwareCanvas out(1280, 800);
        out.PaintDrawList();
        Draw2D::Clear();
        return out;
    }
    // Compares red, green and blue only; alpha is left out because the tests look at the blended
    // result.
    static bool Near(Color a, Color b) {
        return std::abs(a.r - b.r) < 0.02f && std::abs(a.g - b.g) < 0.02f && std::abs(a.b - b.b) < 0.02f;
    }
    Canvas* canvas = nullptr;
};

}  // namespace

TEST_F(Drawing, ImagesDrawTheirTintWithClampedAlphaAndDisabledParentsKeepTheirChildren) {
    Image* back = ImageAt(canvas->object(), "Back", {0, 0}, {200, 200}, kRed);
    ImageAt(back->object(), "Child", {0, 0}, {50, 50}, kBlue);
    ImageAt(canvas->object(), "Half", {300, 0}, {100, 100}, {0, 1, 0, 0.5f});
    ImageAt(canvas->object(), "Over", {-300, 0}, {100, 100}, {0, 1, 0, 3});
    SoftwareCanvas shot = Paint();
    // Back spans x 540 to 740 and Child 615 to 665, so 560 shows the parent alone and 640 the
    // child on top of it.
    EXPECT_TRUE(Near(shot.At(560, 400), kRed));
    EXPECT_TRUE(Near(shot.At(640, 400), kBlue));
    EXPECT_TRUE(Near(shot.At(940, 400), {0, 0.5f, 0, 1}));  // half over black
    EXPECT_TRUE(Near(shot.At(340, 400), kGreen));           // alpha 3 draws as 1

    // Disabling the image component takes away its own picture only; the object stays active, so
    // the child is still drawn.
    back->SetEnabled(false);
    shot = Paint();
    EXPECT_TRUE(Near(shot.At(560, 400), Color::Black()));
    EXPECT_TRUE(Near(shot.At(640, 400), kBlue));
}

TEST_F(Drawing, FilledImagesCoverTheirShareFromTheirOrigin) {
    struct Case {
        const char* what;
        FillMethod method;
        int origin;
        float amount;
        Rect expectFilled, expectEmpty;  // 10-pixel probes in a 200x100 image at (540..740, 350..450)
    };
    // At 0.3 the bar fills 60 of its 200 pixels: x 540 to 600 from the left, or 680 to 740 from
    // the right. Half of the height from the bottom is y 350 to 400, and a clockwise half from the
    // top is everything right of x 640. The amount 5 must act as 1, and its empty probe therefore
    // lies outside the image.
    const Case cases[] = {
        {"a third from the left", FillMethod::Horizontal, 0, 0.3f, {545, 395, 10, 10}, {650, 395, 10, 10}},
        {"from the right", FillMethod::Horizontal, 1, 0.3f, {725, 395, 10, 10}, {545, 395, 10, 10}},
        {"from the bottom", FillMethod::Vertical, 0, 0.5f, {635, 355, 10, 10}, {635, 435, 10, 10}},
        {"a clockwise half from the top", FillMethod::Radial360, 2, 0.5f, {700, 400, 10, 10}, {560, 400, 10, 10}},
        {"over full", FillMethod::Horizontal, 0, 5, {725, 395, 10, 10}, {0, 0, 10, 10}},
    };
    Image* bar = ImageAt(canvas->object(), "Bar", {0, 0}, {200, 100}, kGreen);
    bar->type = ImageType::Filled;
    for (const Case& c : cases) {
        bar->fillMethod = c.method;
        bar->fillOrigin = c.origin;
        bar->fillAmount = c.amount;
        SoftwareCanvas shot = Paint();
        // A probe holds 10 x 10 pixels, so 100 means wholly filled and 0 wholly empty.
        EXPECT_EQ(shot.Count(c.expectFilled, kGreen), 100) << c.what;
        EXPECT_EQ(shot.Count(c.expectEmpty, kGreen), 0) << c.what;
    }
    bar->fillMethod = FillMethod::Radial360;
    bar->fillAmount = 0.25f;
    SoftwareCanvas quarter = Paint();
    // A quarter of the 200x100 image is 5000 pixels; the margin of 200 allows for pixels along the
    // slanted or straight edges of the sector.
    EXPECT_NEAR(quarter.Count({540, 350, 200, 100}, kGreen), 200 * 100 / 4.0, 200);
}

TEST_F(Drawing, MasksClipTheirChildrenAndTextDrawsGlyphsInItsColour) {
    Image* view = ImageAt(canvas->object(), "View", {0, 0}, {100, 100}, kBlue);
    view->object().AddComponent<Mask>()->showMaskGraphic = false;
    ImageAt(view->object(), "Wide", {0, 0}, {400, 40}, kRed);
    RectTransform& label = Element(canvas->object(), "Label", {0, -200}, {600, 60});
    auto* text = label.object().AddComponent<Text>();
    text->text = "ВОЛНА 3 — 任務完了";
    text->fontSize = 40;
    text->color = kGreen;
    SoftwareCanvas shot = Paint();
    // View spans x 590 to 690 and y 350 to 450, and Wide spans x 440 to 840 and y 380 to 420. What
    // is left of Wide is their overlap, 100 x 40 pixels.
    EXPECT_EQ(shot.Count({590, 380, 100, 40}, kRed), 100 * 40);
    EXPECT_EQ(shot.Count({500, 380, 80, 40}, kRed), 0);    // clipped
    // This strip is inside View but above Wide, so the mask's blue would show here if it were
    // drawn.
    EXPECT_EQ(shot.Count({590, 430, 100, 20}, kBlue), 0);  // the mask's own image is hidden
    int green = shot.Count({340, 170, 600, 60}, kGreen, 0.3f);
    EXPECT_GT(green, 1500);
    // The label's box ends at y 170, so no glyph may reach the band below 160.
    EXPECT_EQ(shot.Count({0, 0, 1280, 160}, kGreen, 0.3f), 0);
}

TEST_F(Drawing, LegacyPicturesDrawOverEverythingAndLabelsAreNotClipped) {
    ImageAt(canvas->object(), "Hud", {0, 0}, {1280, 800}, kRed);
    Object* black = world().CreateObject("BlackScreen");
    auto* screen = black->AddComponent<ScreenTexture>();
    screen->pixelInset = {0, 0, 100, 800};
    screen->color = {0, 0, 0, 1};
    // The inset picture covers x 0 to 100 over the full height, which puts 50 inside it and 150
    // outside.
    EXPECT_TRUE(screen->HitTest({50, 400}));
    EXPECT_FALSE(screen->HitTest({150, 400}));
    auto* label = world().CreateObject("Fps")->AddComponent<LabelDisplay>();
    // Counted from the top left, the box covers x 200 to 210 and y 770 to 780 on the screen. The
    // probe below starts at x 240, so any green in it comes from text beyond the box.
    label->rectFromTopLeft = {200, 20, 10, 10};  // far smaller than its text
    label->text = "FPS 60 — ОК";
    label->fontSize = 30;
    label->color = kGreen;
    SoftwareCanvas shot = Paint();
    EXPECT_TRUE(Near(shot.At(50, 400), Color::Black()));
    EXPECT_TRUE(Near(shot.At(150, 400), kRed));
    // The text runs well past its 10-pixel box, below the top of the screen.
    EXPECT_GT(shot.Count({240, 740, 200, 50}, kGreen, 0.3f), 100);

    canvas->object().SetActive(false);  // no HUD: the black screen still shows
    shot = Paint();
    EXPECT_TRUE(Near(shot.At(50, 400), Color::Black()));
    screen->SetShown(false);
    shot = Paint();
    EXPECT_EQ(shot.Count({0, 0, 100, 800}, Color::Black()), 100 * 800);
}

TEST_F(Drawing, LegacyPicturesDrawInSceneOrderWhileShown) {
    // All pictures cover the same 100x100 corner, so the pixel at (50, 50) shows whichever was
    // drawn last.
    auto picture = [&](const std::string& name, Color color, Object* parent = nullptr) {
        auto* p = world().CreateObject(name, parent)->AddComponent<ScreenTexture>();
        p->pixelInset = {0, 0, 100, 100};
        p->color = color;
        return p;
    };
    ScreenTexture* top = picture("Top", kRed);
    ScreenTexture* under = picture("Under", kGreen);
    under->object().SetSiblingIndex(0);  // made second, earlier in the scene: drawn first
    EXPECT_TRUE(Near(Paint().At(50, 50), kRed));
    top->SetShown(false);
    EXPECT_TRUE(Near(Paint().At(50, 50), kGreen));
    Object* holder = world().CreateObject("Holder");
    // Holder comes after Under among the root objects, so its child is drawn over the green
    // picture.
    picture("Held", kBlue, holder);
    EXPECT_TRUE(Near(Paint().At(50, 50), kBlue));
    // Deactivating the parent hides the picture although its own shown state is untouched. Green
    // returns rather than red because Top is still hidden.
    holder->SetActive(false);
    EXPECT_TRUE(Near(Paint().At(50, 50), kGreen));
}
