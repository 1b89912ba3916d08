#pragma once
// What pointers (the mouse and each finger) tell UI objects, and the handler
// interface a component implements to hear it. A component says which events
// it handles; an object with no handler for an event ignores it, and pointer
// events go to the nearest object up the tree that handles them.
#include "engine/core/Maths.h"

#include <cstdint>

namespace eng {

class Object;

enum UiEventKind : uint32_t {
    kUiPointerEnter = 1 << 0,
    kUiPointerExit = 1 << 1,
    kUiPointerDown = 1 << 2,
    kUiPointerUp = 1 << 3,
    kUiPointerClick = 1 << 4,
    kUiBeginDrag = 1 << 5,
    kUiDrag = 1 << 6,
    kUiEndDrag = 1 << 7,
    kUiScroll = 1 << 8,
    kUiSelect = 1 << 9,
    kUiDeselect = 1 << 10,
};

struct PointerEvent {
    /// The mouse's left button is kMousePointer; a finger has its finger id.
    static constexpr int kMousePointer = -1;
    int pointerId = kMousePointer;
    Vec2 position{0};
    /// Motion since the previous frame, pixels.
    Vec2 delta{0};
    Vec2 pressPosition{0};
    /// Wheel steps, up positive.
    Vec2 scrollDelta{0};
    Object* pressObject = nullptr;
    Object* hoveredObject = nullptr;
    bool dragging = false;
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    /// The UiEventKind bits this component answers.
    virtual uint32_t HandledUiEvents() const = 0;

    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual void OnScroll(const PointerEvent&) {}
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
};

namespace UiEvents {

/// Sends an event to the handlers on this one object (enabled components of an
/// active object); true if any handled it. No bubbling, no prior press needed.
bool Execute(Object* object, UiEventKind kind, const PointerEvent& event = {});
/// The object itself or the nearest parent with a handler for the event.
Object* FindHandler(Object* start, UiEventKind kind);
bool Handles(Object* object, UiEventKind kind);

}  // namespace UiEvents
}  // namespace eng
