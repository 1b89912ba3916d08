/*
 * Turns pointer and selection events into flags, and the flags into a colour for the target
 * graphic. The event methods only record state; OnFrame picks the colour and moves the graphic's
 * tint toward it.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>

namespace eng {

COMPONENT(Selectable, Component) {
    FIELD(interactable);
    FIELD(targetGraphic);
    FIELD(normalColor);
    FIELD(highlightedColor);
    FIELD(pressedColor);
    FIELD(selectedColor);
    FIELD(disabledColor);
    FIELD(fadeDuration);
}

void Selectable::OnCreate() {
    UiSystem::EnsureInstalled();
    // A graphic that is already set is kept.
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

bool Selectable::IsInteractable() const { return interactable && IsActiveAndEnabled(); }

uint32_t Selectable::HandledUiEvents() const {
    return kUiPointerEnter | kUiPointerExit | kUiPointerDown | kUiPointerUp | kUiSelect | kUiDeselect;
}

void Selectable::OnPointerEnter(const PointerEvent&) { pointerInside_ = true; }
void Selectable::OnPointerExit(const PointerEvent&) { pointerInside_ = false; }
// A press on an unusable control is not recorded, so it does not show as pressed if it becomes
// usable while held.
void Selectable::OnPointerDown(const PointerEvent&) { pressed_ = IsInteractable(); }
void Selectable::OnPointerUp(const PointerEvent&) { pressed_ = false; }
void Selectable::OnSelect() { selected_ = true; }
void Selectable::OnDeselect() { selected_ = false; }

Color Selectable::TargetColor() const {
    // The order sets the priority: a pressed control with the pointer inside takes pressedColor.
    if (!IsInteractable()) return disabledColor;
    if (pressed_) return pressedColor;
    if (pointerInside_) return highlightedColor;
    if (selected_) return selectedColor;
    return normalColor;
}

void Selectable::OnFrame() {
    Graphic* graphic = targetGraphic.Get();
    if (!graphic) return;
    Color target = TargetColor();
    // The step is a share of the remaining gap, so the fade slows toward its end: with 0.02 s
    // frames and a duration of 0.1 s, 0.8 and then 0.64 of the gap is left. A zero duration, or a
    // frame at least as long as the duration, jumps straight to the target.
    float step = fadeDuration > 0 ? std::min(1.0f, Time::unscaledDelta / fadeDuration) : 1.0f;
    graphic->transitionTint = math::Lerp(graphic->transitionTint, target, step);
}

}  // namespace eng
