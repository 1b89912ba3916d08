/*
 * Gives drawable components their shared behaviour: finding their rectangle and canvas, working
 * out the final colour and testing a pointer against the rectangle.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>

namespace eng {

COMPONENT(Graphic, Component) {
    FIELD(color);
    FIELD(raycastTarget);
}

void Graphic::OnCreate() {
    UiSystem::EnsureInstalled();
    RectTransform::Of(object());
}

RectTransform& Graphic::rectTransform() { return RectTransform::Of(object()); }

Canvas* Graphic::canvas() const { return object().GetComponentInParent<Canvas>(); }

Color Graphic::DrawColor() const {
    // Clamping follows the multiplication, so a tint of 1.5 lifts 0.5 to 0.75 but 0.8 only to 1.
    Color c = color * transitionTint;
    return {std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f), std::clamp(c.b, 0.0f, 1.0f),
            std::clamp(c.a, 0.0f, 1.0f)};
}

bool Graphic::HitTest(Vec2 screenPoint) { return rectTransform().ContainsScreenPoint(screenPoint); }

}  // namespace eng
