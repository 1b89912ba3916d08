/*
 * Sends pointer clicks and Press() calls through one interactable check before invoking the
 * onClick bindings.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Reflection.h"

namespace eng {

COMPONENT(Button, Selectable) { FIELD(onClick); }

void Button::OnPointerClick(const PointerEvent&) { Press(); }

void Button::Press() {
    if (!IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace eng
