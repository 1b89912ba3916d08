/*
 * Delivers UI events to the handler components of one object and finds the nearest object up the
 * tree that answers a given event. HandlersOn does the filtering for both: Handles and FindHandler
 * only ask whether it finds anything, while Execute calls each handler it returns through the
 * world.
 */
#include "engine/ui/PointerEvents.h"

#include "engine/scene/Object.h"
#include "engine/scene/World.h"

#include <vector>

namespace eng::UiEvents {

namespace {

// A null or inactive object yields an empty list. The kind is tested as a bit: a component
// answering kUiDrag | kUiScroll (64 + 256 = 320) is found for kUiScroll and skipped for kUiSelect
// (512).
std::vector<PointerHandler*> HandlersOn(Object* object, UiEventKind kind) {
    std::vector<PointerHandler*> found;
    if (!object || !object->activeInHierarchy()) return found;
    for (auto& c : object->components()) {
        if (c->lifecycle().destroyed || !c->enabled()) continue;
        auto* handler = dynamic_cast<PointerHandler*>(c.get());
        if (handler && (handler->HandledUiEvents() & kind)) found.push_back(handler);
    }
    return found;
}

void Deliver(PointerHandler* h, UiEventKind kind, const PointerEvent& e) {
    switch (kind) {
        case kUiPointerEnter: return h->OnPointerEnter(e);
        case kUiPointerExit: return h->OnPointerExit(e);
        case kUiPointerDown: return h->OnPointerDown(e);
        case kUiPointerUp: return h->OnPointerUp(e);
        case kUiPointerClick: return h->OnPointerClick(e);
        case kUiBeginDrag: return h->OnBeginDrag(e);
        case kUiDrag: return h->OnDrag(e);
        case kUiEndDrag: return h->OnEndDrag(e);
        case kUiScroll: return h->OnScroll(e);
        case kUiSelect: return h->OnSelect();
        case kUiDeselect: return h->OnDeselect();
    }
}

}  // namespace

bool Handles(Object* object, UiEventKind kind) { return !HandlersOn(object, kind).empty(); }

bool Execute(Object* object, UiEventKind kind, const PointerEvent& event) {
    auto handlers = HandlersOn(object, kind);
    for (PointerHandler* h : handlers) {
        auto* component = dynamic_cast<Component*>(h);
        // A handler may destroy or hide its object; the others still hear the event.
        World::Get().Invoke(component, "UI event", [&] { Deliver(h, kind, event); });
    }
    // True means that a handler was present, whatever it did with the event.
    return !handlers.empty();
}

Object* FindHandler(Object* start, UiEventKind kind) {
    // The start object is tested first; inactive objects on the way up are passed over, and a null
    // start gives null.
    for (Object* o = start; o; o = o->parent())
        if (Handles(o, kind)) return o;
    return nullptr;
}

}  // namespace eng::UiEvents
