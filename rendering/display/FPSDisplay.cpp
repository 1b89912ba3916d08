#include "rendering/display/FPSDisplay.h"

#include "engine/platform/Screen.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/Time.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Font.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"

#include <fmt/format.h>

namespace game {

COMPONENT(FPSDisplay, Component) {
    FIELD(show);
    FIELD(usedFont);
}

namespace {
constexpr float kSmoothing = 0.1f;  // share of the gap closed each frame
constexpr Color kLabelColor{1, 1, 1, 0.5f};
// The label is 2/100 of the screen high and its text 2/80: the text is
// allowed to spill out of its box, which does not clip.
constexpr int kHeightPart = 100;
constexpr int kFontPart = 80;
}  // namespace

void FPSDisplay::OnCreate() {
    UiSystem::EnsureInstalled();  // a scene with no canvas still draws the label
    show = Settings::HasKey("ShowFPS") && Settings::GetInt("ShowFPS") == 1;
}

void FPSDisplay::OnFrame() {
    if (show) deltaTime += (Time::unscaledDelta - deltaTime) * kSmoothing;
}

std::string FPSDisplay::Text() const { return fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000, 1 / deltaTime); }

Rect FPSDisplay::LabelRect() const {
    // NOLINTNEXTLINE(bugprone-integer-division): the label is a whole number of pixels high
    return Rect{0, 0, float(Screen::width()), float(2 * Screen::height() / kHeightPart)};
}

LabelStyle FPSDisplay::Style() const {
    LabelStyle style;
    style.alignment = TextAnchor::UpperLeft;
    style.font = usedFont.empty() ? std::string(Font::kBody) : usedFont;
    style.fontSize = 2 * Screen::height() / kFontPart;
    style.color = kLabelColor;
    return style;
}

void FPSDisplay::OnGui() {
    if (show) Gui::Label(LabelRect(), Text(), Style());
}

}  // namespace game
