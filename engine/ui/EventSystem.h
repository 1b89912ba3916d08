#pragma once
// Pointer events for every canvas: the mouse (unless it is locked) and every
// touch, turned into enter, exit, down, up, click, drag and scroll events for
// the topmost hit graphic's handlers. It runs in the UI phase on real time.
// There is no axis navigation and no submit key: menus for pads drive their
// own cursors through RaycastAll and the Execute calls.
#include "engine/core/Maths.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

#include <vector>

namespace eng {

class Graphic;

struct UiRaycastHit {
    Object* object = nullptr;
    Graphic* graphic = nullptr;
};

class EventSystem : public Component {
public:
    /// Pixels a pressed pointer moves before it counts as dragging.
    int pixelDragThreshold = 10;

    /// The system in the scene, if one is placed; pointer events run without one.
    static EventSystem* current();

    /// Every active, enabled, hittable graphic under the point, topmost first,
    /// whatever its alpha, clipped by masks; open dropdown lists are included.
    static std::vector<UiRaycastHit> RaycastAll(Vec2 screenPoint);

    static Object* selectedObject();
    /// Deselects the old object and selects the new one (each told once).
    static void SetSelectedObject(Object* object);

    // Events sent to one object alone: no bubbling and no prior press.
    static bool ExecuteClick(Object* object);
    static bool ExecuteSelect(Object* object);
    static bool ExecuteDrag(Object* object, const PointerEvent& event);
    static bool ExecutePointerDown(Object* object, const PointerEvent& event);
    static bool ExecutePointerUp(Object* object, const PointerEvent& event);

    /// True while any pointer is over a hittable graphic.
    static bool IsPointerOverUi(int pointerId = PointerEvent::kMousePointer);

    // The UI phase and world resets call these.
    static void ProcessPointers();
    static void ResetPointers();

protected:
    void OnCreate() override;
};

/// Ray casts one canvas tree (a menu cursor's own caster).
class GraphicRaycaster : public Component {
public:
    std::vector<UiRaycastHit> Raycast(Vec2 screenPoint);

protected:
    void OnCreate() override;
};

}  // namespace eng
