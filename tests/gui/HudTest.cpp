// The HUD of the controlled member, the translation of the menus, HUD hiding
// and the rectangle scaling the touch controls and the black screen rely on.
#include "characters/ai/CharacterAI.h"
#include "characters/controls/ResizeRect.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LegacyScreen.h"
#include "engine/ui/RectTransform.h"
#include "level/gui/Resize.h"
#include "level/runtime/LevelControl.h"
#include "tests/gui/GuiFixture.h"

using namespace eng;
using namespace game;

namespace {

// Adds nothing to the fixture. Tests here that skip LoadLevel build their own objects in an empty
// world and must not touch gui, which is null then.
class HudTest : public gui_test::GuiTest {};

// Hiding works through the enabled flags of the icon and the text, not by switching the objects
// off. The text is still rewritten to "0" while hidden, so no old count is left behind when it
// returns.
TEST_F(HudTest, GrenadeCountHidesAtZeroAndReturnsWithTheNextCount) {
    LoadLevel();
    Image* icon = ImageAt("/_global/GuiCanvas/OnScreen/GrenadeIcon");
    Text* count = TextAt("/_global/GuiCanvas/OnScreen/GrenadeText");
    gui->SetGrenadeGui(0);
    EXPECT_FALSE(icon->enabled());
    EXPECT_FALSE(count->enabled());
    EXPECT_EQ(count->text, "0");
    gui->SetGrenadeGui(3);
    EXPECT_TRUE(icon->enabled());
    EXPECT_TRUE(count->enabled());
    EXPECT_EQ(count->text, "3");
}

TEST_F(HudTest, DisplaysShowAmmoHealthPackHealthAndExperience) {
    LoadLevel();
    gui->SetWeaponBulletText(7, 0);
    EXPECT_EQ(TextAt("/_global/GuiCanvas/OnScreen/Ammo")->text, "7/0");
    // The two pictures split the circle between them: the pack gets the value and its back the
    // rest, 1 - 0.25 = 0.75.
    gui->UpdateHealthPackValue(0.25f);
    EXPECT_FLOAT_EQ(ImageAt("/_global/GuiCanvas/OnScreen/Pack")->fillAmount, 0.25f);
    EXPECT_FLOAT_EQ(ImageAt("/_global/GuiCanvas/OnScreen/PackBack")->fillAmount, 0.75f);
    // Above 100 the fill passes 1; the image draws it as full.
    gui->UpdateHealthText(150);
    EXPECT_FLOAT_EQ(ImageAt("/_global/GuiCanvas/OnScreen/Health")->fillAmount, 1.5f);
    // The fill is the experience divided by the amount needed, 30 / 120 = 0.25. With an amount of
    // 0 there is nothing to divide by, and the bar is expected full.
    gui->UpdateExpBar(30, 120);
    EXPECT_FLOAT_EQ(ImageAt("/_global/GuiCanvas/OnScreen/Exp")->fillAmount, 0.25f);
    gui->UpdateExpBar(30, 0);
    EXPECT_FLOAT_EQ(ImageAt("/_global/GuiCanvas/OnScreen/Exp")->fillAmount, 1.0f);
    gui->ShowCross();
    EXPECT_TRUE(ImageAt("/_global/GuiCanvas/OnScreen/Cross")->enabled());
    gui->HideCross();
    EXPECT_FALSE(ImageAt("/_global/GuiCanvas/OnScreen/Cross")->enabled());
}

// Slot and character id differ on purpose: slot 1 holds botId 3. Looking up the table by slot
// would give Mira's line instead of Sela's.
TEST_F(HudTest, SecondSlotShowsTheNameAndIconOfItsCharacterLine) {
    // The icon must lie under the path of Sela's table line before the level and its character
    // names are loaded.
    CopyShipped("Textures/Gui/Characters/SelaIcon.png", "Icons/Sela.png");
    LoadTeamLevel();
    // The two members differ in each number, so reading the wrong slot shows: slot 1 gives level 4
    // and 45 / 90 = 0.5, slot 0 would give level 1 and 10 / 60.
    level->teamExp = {MemberExp(10, 1, 60), MemberExp(45, 4, 90)};
    // There are four entries although the team has two members. The size is asserted because the
    // lines below index into the list.
    ASSERT_EQ(gui->charNames.size(), 4u);
    EXPECT_EQ(gui->charNames[0], "CHARDASK");
    EXPECT_EQ(gui->charNames[1], "CHARSELA");
    EXPECT_EQ(gui->charNames[2], "");  // past the team: empty

    gui->UpdateGuiByPlayer(1);
    EXPECT_EQ(TextAt("/_global/GuiCanvas/OnScreen/Name")->text, "Sela");
    EXPECT_EQ(TextAt("/_global/GuiCanvas/OnScreen/Level")->text, "LVL: 4");
    EXPECT_FLOAT_EQ(ImageAt("/_global/GuiCanvas/OnScreen/Exp")->fillAmount, 0.5f);
    // Checked first, since two null sprites would also compare equal in the next check.
    ASSERT_NE(gui->charIcons[1], nullptr);
    EXPECT_EQ(ImageAt("/_global/GuiCanvas/OnScreen/Icon")->sprite, gui->charIcons[1]);
}

// Inactive objects matter here because a panel opened later shows whatever its labels were given
// at the start.
TEST_F(HudTest, StartTranslatesEveryTextUnderGlobalAlsoInactiveOnes) {
    LoadLevel();
    // The pause menu is closed, yet its label was translated at the start.
    EXPECT_FALSE(Active("/_global/Menu Canvas/MainPanel"));
    EXPECT_EQ(TextAt("/_global/Menu Canvas/MainPanel/Menu Items/MenuButton Shelter")->text, "Close");
    // A text that is not a code stays as written.
    EXPECT_EQ(TextAt("/_global/GuiCanvas/OnScreen/GrenadeText")->text, "0");
}

TEST_F(HudTest, HideGuiAndBlackScreenSwitchTheirObjects) {
    LoadLevel();
    // HideGui is static and works without the gui pointer. It switches the HUD and the touch
    // controls together.
    InGameGUI::HideGui(true);
    EXPECT_FALSE(Active("/_global/GuiCanvas/OnScreen"));
    EXPECT_FALSE(Active("/_global/GuiCanvas/Controls"));
    InGameGUI::HideGui(false);
    EXPECT_TRUE(Active("/_global/GuiCanvas/OnScreen"));
    EXPECT_TRUE(Active("/_global/GuiCanvas/Controls"));
    // The argument runs opposite to the name: false turns the blackout on and true turns it off.
    gui->BlackScreen(false);
    EXPECT_TRUE(Active("/_global/GuiCanvas/Blackout"));
    gui->BlackScreen(true);
    EXPECT_FALSE(Active("/_global/GuiCanvas/Blackout"));
}

TEST_F(HudTest, BlackScreenIsStretchedToTheScreenAtCreation) {
    // The size has to change before LoadLevel, as the picture is fitted once when it is created.
    // The scene writes 1280 x 800, so the larger inset can come only from the fitting.
    Screen::SetHeadlessSize(1920, 1080);
    LoadLevel();
    Rect inset = At("/_global/BlackScreen")->GetComponent<ScreenTexture>()->pixelInset;
    EXPECT_EQ(inset, (Rect{0, 0, 1920, 1080}));
}

// An element at (100, 50) of 200 x 100 on a constant-pixel canvas.
struct ScreenRectCase {
    Vec2 pivot;
    float scale;
    Rect expected;
};

// The left edge is position minus pivot times scaled size. With a centre pivot and scale 1, x =
// 100 - 0.5 * 200 = 0. At scale 2 the size is 400 x 200, so x = 100 - 200 = -100 and y = 50 - 100
// = -50.
TEST_F(HudTest, UiRectanglesBecomeTouchRectangles) {
    Screen::SetHeadlessSize(1280, 800);
    const ScreenRectCase cases[] = {
        {{0.5f, 0.5f}, 1, {0, 0, 200, 100}},
        {{0, 0}, 1, {100, 50, 200, 100}},
        {{0.5f, 0.5f}, 2, {-100, -50, 400, 200}},
    };
    for (const auto& c : cases) {
        // Starts each case in an empty world, so the canvas of the case before doesn't linger.
        world().Reset();
        Object* canvas = world().CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        Object* element = world().CreateObject("Element", canvas);
        auto& rect = RectTransform::Of(*element);
        // With both anchors on one point, sizeDelta is the full size and anchoredPosition counts
        // from the canvas corner.
        rect.anchorMin = rect.anchorMax = {0, 0};
        rect.pivot = c.pivot;
        rect.sizeDelta = {200, 100};
        rect.anchoredPosition = {100, 50};
        element->SetLocalScale(Vec3(c.scale));
        EXPECT_EQ(ResizeRect::RectTransformToScreenSpace(rect), c.expected) << c.pivot.x << " " << c.scale;
    }
}

// Sizes are authored for 1280 x 800. GetRect scales both sides by width, 1920 / 1280 = 1.5, so 80
// becomes 120. GetRectStretched scales height on its own, 1080 / 800 = 1.35, so 80 becomes 108.
TEST_F(HudTest, ReferenceRectanglesFollowTheScreen) {
    Screen::SetHeadlessSize(1920, 1080);
    Object* canvas = world().CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    Object* element = world().CreateObject("Element", canvas);
    auto& rect = RectTransform::Of(*element);
    rect.sizeDelta = {128, 80};
    EXPECT_FLOAT_EQ(ResizeRect::GetRect(rect).width, 192);
    EXPECT_FLOAT_EQ(ResizeRect::GetRect(rect).height, 120);
    EXPECT_FLOAT_EQ(ResizeRect::GetRectStretched(rect).height, 108);
    rect.sizeDelta = {0, 0};
    EXPECT_FLOAT_EQ(ResizeRect::GetRect(rect).width, 0);
}

TEST_F(HudTest, LegacyPicturesScaleByWidthOrByBothAxes) {
    Object* item = world().CreateObject("Picture");
    auto* picture = item->AddComponent<ScreenTexture>();
    const Rect authored{100, 50, 200, 80};
    Screen::SetHeadlessSize(1920, 1200);
    picture->pixelInset = authored;
    // On 1920 x 1200 both axes grow by 1.5, so the two methods agree. With false the result is
    // returned and the picture keeps its inset; the later calls depend on that, as they start from
    // the authored numbers again.
    EXPECT_EQ(Resize::ScreenRelative(*item, false), (Rect{150, 75, 300, 120}));
    EXPECT_EQ(Resize::WidthRelative(*item, false), (Rect{150, 75, 300, 120}));
    Screen::SetHeadlessSize(1920, 1080);
    // Here height grows by 1.35 only: y = 50 * 1.35 = 67.5 and height = 80 * 1.35 = 108.
    // WidthRelative keeps 1.5 for both axes, and with true it also writes the result to the
    // picture.
    EXPECT_EQ(Resize::ScreenRelative(*item, false), (Rect{150, 67.5f, 300, 108}));
    EXPECT_EQ(Resize::WidthRelative(*item, true), (Rect{150, 75, 300, 120}));
    EXPECT_EQ(picture->pixelInset, (Rect{150, 75, 300, 120}));
    picture->pixelInset = {0, 0, 64, 64};
    // Centres the picture on the point by half its size: 300 - 32 = 268 and 200 - 32 = 168.
    Resize::CenteredPosition(*item, {300, 200});
    EXPECT_EQ(picture->pixelInset, (Rect{268, 168, 64, 64}));
}

}  // namespace
