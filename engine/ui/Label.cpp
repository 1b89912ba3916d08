/*
 * Draws text in a pixel rectangle by converting it for a screen whose origin is at the bottom
 * left; the component passes its fields through the same call in its OnGui step.
 */
#include "engine/ui/Label.h"

#include "engine/scene/Reflection.h"
#include "engine/ui/LegacyScreen.h"
#include "engine/ui/UiScreen.h"
#include "engine/ui/UiSystem.h"

namespace eng::Gui {

void Label(const Rect& fromTopLeft, std::string_view text, const LabelStyle& style) {
    // On a screen 600 high, a box 10 from the top and 30 high gets its lower edge at 560.
    Vec2 screen = UiScreen::Size();
    // Turned over to the bottom-left origin the rest of the drawing uses.
    Rect box{fromTopLeft.x, screen.y - fromTopLeft.y - fromTopLeft.height, fromTopLeft.width, fromTopLeft.height};
    TextSettings settings;
    settings.font = style.font;
    settings.pixelSize = style.fontSize;
    settings.alignment = style.alignment;
    settings.wrap = style.wordWrap;
    LegacyScreen::DrawTextInBox(text, settings, style.color, box, UiSystem::kLabelLayer);
}

}  // namespace eng::Gui

namespace eng {

COMPONENT(LabelDisplay, Component) {
    FIELD(rectFromTopLeft);
    FIELD(text);
    FIELD(font);
    FIELD(fontSize);
    FIELD(color);
    FIELD(alignment);
}

void LabelDisplay::OnGui() {
    // wordWrap has no field on the component, so it keeps its default of false.
    LabelStyle style;
    style.font = font;
    style.fontSize = fontSize;
    style.color = color;
    style.alignment = alignment;
    Gui::Label(rectFromTopLeft, text, style);
}

}  // namespace eng
