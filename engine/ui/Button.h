#pragma once
// A control that calls its bindings when clicked. An unusable button ignores
// every click, from a pointer or sent by code.
#include "engine/ui/EventBindings.h"
#include "engine/ui/Selectable.h"

namespace eng {

class Button : public Selectable {
public:
    EventBindings onClick;

    uint32_t HandledUiEvents() const override { return Selectable::HandledUiEvents() | kUiPointerClick; }
    void OnPointerClick(const PointerEvent&) override;
    /// Clicks it as a pointer would (nothing if unusable).
    void Press();
};

}  // namespace eng
