/*
 * Turns the mouse and touches into UI events, one ProcessPointers call at a time. For each pointer
 * the topmost graphic under it is found, then hover, press, drag and release are handled in that
 * order against a state kept by pointer id between calls. Handlers are looked up at press time and
 * remembered, so later drag and release events go to the same objects wherever the pointer has
 * moved. The selected object and the current system are shared by all pointers.
 */
#include "engine/ui/EventSystem.h"

#include "engine/input/Input.h"
#include "engine/scene/ClassWide.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <map>

namespace eng {

COMPONENT(EventSystem, Component) { FIELD(pixelDragThreshold); }
COMPONENT(GraphicRaycaster, Component) {}

namespace {

// What is remembered about one pointer between frames. Objects are held through Ref and fetched
// again before use, because handlers or game code may destroy them while the pointer is down.
struct PointerState {
    PointerEvent event;
    bool seenThisFrame = false;
    // False until the first position arrives, so a new pointer starts with a delta of zero instead
    // of a jump from the origin.
    bool hasPosition = false;
    Ref<Object> hovered;
    Ref<Object> pressTarget, clickTarget, dragTarget;
    bool pressed = false;
};

// One frame of input in a form shared by mouse and touch. ProcessPointers fills it by position in
// braces, so the order of the members matters.
struct PointerInputs {
    Vec2 position;
    bool pressedNow = false, held = false, releasedNow = false;
    Vec2 scroll{0};
};

ClassWide<std::map<int, PointerState>> pointers;
ClassWide<Ref<Object>> selected;
ClassWide<Ref<EventSystem>> currentSystem;

constexpr int kDefaultDragThreshold = 10;

// Works without a placed system by using the default.
int DragThreshold() {
    EventSystem* system = EventSystem::current();
    return system ? system->pixelDragThreshold : kDefaultDragThreshold;
}

std::vector<Object*> Chain(Object* leaf) {
    std::vector<Object*> chain;
    for (Object* o = leaf; o; o = o->parent()) chain.push_back(o);
    return chain;
}

// Tells just the objects whose state changes. Moving from a button's label to its icon exits the
// label and enters the icon; the button and its parents are in both chains and hear nothing. Exits
// run from the leaf up and enters from the root down, so a parent is entered before its child.
void UpdateHover(PointerState& state, Object* hit) {
    Object* old = state.hovered.Get();
    if (old == hit) return;
    auto oldChain = Chain(old), newChain = Chain(hit);
    auto contains = [](const std::vector<Object*>& chain, Object* o) {
        return std::find(chain.begin(), chain.end(), o) != chain.end();
    };
    // Set before the exits go out, so an exit handler can already see what the pointer moved to.
    state.event.hoveredObject = hit;
    for (Object* o : oldChain)
        if (!contains(newChain, o)) UiEvents::Execute(o, kUiPointerExit, state.event);
    state.hovered = hit;
    for (auto it = newChain.rbegin(); it != newChain.rend(); ++it)
        if (!contains(oldChain, *it)) UiEvents::Execute(*it, kUiPointerEnter, state.event);
}

// Finds the handlers for the whole press in one go. The down, click and drag targets may be three
// different ancestors of the hit object.
void Press(PointerState& state, Object* hit) {
    PointerEvent& e = state.event;
    e.pressPosition = e.position;
    Object* pressTarget = UiEvents::FindHandler(hit, kUiPointerDown);
    Object* clickTarget = UiEvents::FindHandler(hit, kUiPointerClick);
    // With no down handler, the click handler stands in as the pressed object, so pressObject is
    // filled and DragWhileHeld can compare it with the drag target.
    if (!pressTarget) pressTarget = clickTarget;
    e.pressObject = pressTarget;
    e.dragging = false;
    state.pressTarget = pressTarget;
    state.clickTarget = clickTarget;
    state.dragTarget = UiEvents::FindHandler(hit, kUiDrag);
    state.pressed = true;
    // Pressing where nothing handles selection passes null, which deselects the current object.
    // This happens before the down event.
    EventSystem::SetSelectedObject(UiEvents::FindHandler(hit, kUiSelect));
    if (pressTarget) UiEvents::Execute(pressTarget, kUiPointerDown, e);
}

void DragWhileHeld(PointerState& state) {
    PointerEvent& e = state.event;
    Object* dragTarget = state.dragTarget.Get();
    if (!dragTarget) return;
    // Measured from the press position, not from the last frame, so slow movement adds up. With a
    // threshold of 10, a press at (100, 100) starts dragging at (106, 108), since the distance is
    // exactly 10. Once started, moving back does not end the drag.
    if (!e.dragging && glm::length(e.position - e.pressPosition) >= static_cast<float>(DragThreshold())) {
        e.dragging = true;
        UiEvents::Execute(dragTarget, kUiBeginDrag, e);
        // Dragging something other than what was pressed cancels the click.
        if (state.pressTarget.Get() != dragTarget) {
            UiEvents::Execute(state.pressTarget.Get(), kUiPointerUp, e);
            state.pressTarget = nullptr;
            state.clickTarget = nullptr;
        }
    }
    // Also runs in the frame the drag began, so the first movement arrives right after the begin
    // event. A pointer held still sends nothing.
    if (e.dragging && e.delta != Vec2(0)) UiEvents::Execute(dragTarget, kUiDrag, e);
}

// Sends up, then click, then end of drag. The dragging flag and pressObject are cleared last, so
// handlers of all three can still read them.
void Release(PointerState& state, Object* hit) {
    PointerEvent& e = state.event;
    if (Object* target = state.pressTarget.Get()) UiEvents::Execute(target, kUiPointerUp, e);
    Object* clickTarget = state.clickTarget.Get();
    // Compares click handlers rather than hit objects: pressing a button's icon and releasing on
    // its label still clicks. Releasing elsewhere does not.
    if (clickTarget && clickTarget == UiEvents::FindHandler(hit, kUiPointerClick))
        UiEvents::Execute(clickTarget, kUiPointerClick, e);
    if (e.dragging) UiEvents::Execute(state.dragTarget.Get(), kUiEndDrag, e);
    state.pressTarget = state.clickTarget = state.dragTarget = nullptr;
    state.pressed = false;
    e.dragging = false;
    e.pressObject = nullptr;
}

// Runs the stages for one pointer. Press comes before release, so a tap that starts and ends
// within one frame still gives a full click.
void ProcessPointer(int id, const PointerInputs& in) {
    PointerState& state = pointers.get()[id];
    state.seenThisFrame = true;
    PointerEvent& e = state.event;
    e.pointerId = id;
    // Must come before the position is overwritten, as it needs the previous one.
    e.delta = state.hasPosition ? in.position - e.position : Vec2(0);
    e.position = in.position;
    e.scrollDelta = in.scroll;
    state.hasPosition = true;
    auto hits = EventSystem::RaycastAll(in.position);
    Object* hit = hits.empty() ? nullptr : hits.front().object;
    UpdateHover(state, hit);
    if (in.pressedNow) Press(state, hit);
    if (state.pressed && in.held) DragWhileHeld(state);
    if (state.pressed && in.releasedNow) Release(state, hit);
    if (in.scroll != Vec2(0)) UiEvents::Execute(UiEvents::FindHandler(hit, kUiScroll), kUiScroll, e);
}

// A pointer that went away (a lifted finger, a locked mouse) leaves what it was over.
void DropPointer(PointerState& state) {
    UpdateHover(state, nullptr);
    if (state.event.dragging) UiEvents::Execute(state.dragTarget.Get(), kUiEndDrag, state.event);
}

}  // namespace

void EventSystem::OnCreate() {
    UiSystem::EnsureInstalled();
    // The first system created takes the slot, and a later one does not replace it while it is
    // filled.
    if (!currentSystem.get()) currentSystem = Ref<EventSystem>(this);
}

EventSystem* EventSystem::current() { return currentSystem.get().Get(); }

std::vector<UiRaycastHit> EventSystem::RaycastAll(Vec2 screenPoint) {
    std::vector<UiRaycastHit> hits;
    auto graphics = UiSystem::CollectGraphics(true);
    // Walked from the back to put the topmost graphic first, which ProcessPointer relies on when
    // it takes the front hit.
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
        Graphic* g = it->graphic;
        if (!g->raycastTarget) continue;
        if (it->clipped && !it->clip.Contains(screenPoint)) continue;
        if (g->HitTest(screenPoint)) hits.push_back({&g->object(), g});
    }
    return hits;
}

Object* EventSystem::selectedObject() { return selected.get().Get(); }

void EventSystem::SetSelectedObject(Object* object) {
    Object* old = selected.get().Get();
    if (old == object) return;
    // Stored before either event goes out, so a handler that asks for the selected object gets the
    // new one.
    selected = Ref<Object>(object);
    if (old) UiEvents::Execute(old, kUiDeselect);
    if (object) UiEvents::Execute(object, kUiSelect);
}

bool EventSystem::ExecuteClick(Object* object) { return UiEvents::Execute(object, kUiPointerClick); }
// Sends the event alone; the object returned by selectedObject does not change.
bool EventSystem::ExecuteSelect(Object* object) { return UiEvents::Execute(object, kUiSelect); }
bool EventSystem::ExecuteDrag(Object* object, const PointerEvent& event) {
    return UiEvents::Execute(object, kUiDrag, event);
}
bool EventSystem::ExecutePointerDown(Object* object, const PointerEvent& event) {
    return UiEvents::Execute(object, kUiPointerDown, event);
}
bool EventSystem::ExecutePointerUp(Object* object, const PointerEvent& event) {
    return UiEvents::Execute(object, kUiPointerUp, event);
}

bool EventSystem::IsPointerOverUi(int pointerId) {
    // Uses find, as indexing the map would create a state for an unknown id.
    auto it = pointers.get().find(pointerId);
    return it != pointers.get().end() && it->second.hovered.Get() != nullptr;
}

void EventSystem::ProcessPointers() {
    auto& all = pointers.get();
    for (auto& [id, state] : all) state.seenThisFrame = false;
    // A locked mouse is the game's camera control, not a pointer.
    if (Input::Cursor().mode != CursorMode::Locked) {
        PointerInputs mouse{Input::MousePosition(), Input::GetKeyDown(KeyCode::Mouse0), Input::GetKey(KeyCode::Mouse0),
                            Input::GetKeyUp(KeyCode::Mouse0), Input::MouseWheel()};
        ProcessPointer(PointerEvent::kMousePointer, mouse);
    }
    for (const Touch& touch : Input::Touches()) {
        bool ended = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled;
        ProcessPointer(touch.fingerId, {touch.position, touch.phase == TouchPhase::Began, !ended, ended, Vec2(0)});
    }
    for (auto it = all.begin(); it != all.end();) {
        // A finger's state goes in the same call that handled its release, after exits are sent.
        // The mouse keeps its state between presses because it still hovers.
        bool fingerLifted = it->first != PointerEvent::kMousePointer && !it->second.pressed;
        if (!it->second.seenThisFrame || fingerLifted) {
            if (!it->second.seenThisFrame)
                DropPointer(it->second);
            else
                UpdateHover(it->second, nullptr);
            it = all.erase(it);
        } else {
            ++it;
        }
    }
}

// Sends no exit, deselect or end-of-drag events; the state is simply forgotten.
void EventSystem::ResetPointers() {
    pointers.get().clear();
    selected = Ref<Object>();
}

void GraphicRaycaster::OnCreate() { UiSystem::EnsureInstalled(); }

std::vector<UiRaycastHit> GraphicRaycaster::Raycast(Vec2 screenPoint) {
    std::vector<UiRaycastHit> hits;
    Canvas* canvas = object().GetComponentInParent<Canvas>();
    // Without a canvas above it, the caster's own object is the root. The hits are filtered from
    // the full ray cast, so they stay topmost first.
    Object* root = canvas ? &canvas->rootCanvas()->object() : &object();
    for (auto& hit : EventSystem::RaycastAll(screenPoint))
        if (hit.object == root || hit.object->IsChildOf(root)) hits.push_back(hit);
    return hits;
}

}  // namespace eng
