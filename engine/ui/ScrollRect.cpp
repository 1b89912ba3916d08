/*
 * Moves the content under drags and wheel steps and holds it in the view. Both inputs end in
 * ScrollBy, which changes the anchored position and calls UpdateLayout; that measures the
 * overshoot in screen pixels and shifts the content back by it. The normalised position is worked
 * out in the same screen pixels.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>

namespace eng {

COMPONENT(ScrollRect, Component) {
    FIELD(content);
    FIELD(viewport);
    FIELD(horizontal);
    FIELD(vertical);
    FIELD(scrollSensitivity);
}

void ScrollRect::OnCreate() { UiSystem::EnsureInstalled(); }

// Never null: without a viewport it uses the element's own rectangle, which is added if missing.
RectTransform* ScrollRect::View() {
    if (RectTransform* v = viewport.Get()) return v;
    return &RectTransform::Of(object());
}

namespace {

// The shift along one axis that brings [lo, hi] inside [viewLo, viewHi]; content
// shorter than the view keeps its top (or left) edge at the view's.
float AxisShift(float lo, float hi, float viewLo, float viewHi, bool alignHigh) {
    if (hi - lo <= viewHi - viewLo) return alignHigh ? viewHi - hi : viewLo - lo;
    // Longer content moves only when a gap shows at one end. In a view from 100 to 300, content
    // from 0 to 500 stays, while content from 150 to 650 shifts by -50.
    if (lo > viewLo) return viewLo - lo;
    if (hi < viewHi) return viewHi - hi;
    return 0;
}

}  // namespace

Vec2 ScrollRect::Overshoot() {
    RectTransform* c = content.Get();
    if (!c) return Vec2(0);
    Rect view = View()->ScreenRect(), area = c->ScreenRect();
    Vec2 shift(0);
    if (horizontal) shift.x = AxisShift(area.XMin(), area.XMax(), view.XMin(), view.XMax(), false);
    if (vertical) shift.y = AxisShift(area.YMin(), area.YMax(), view.YMin(), view.YMax(), true);
    return shift;
}

void ScrollRect::UpdateLayout() {
    RectTransform* c = content.Get();
    if (!c) return;
    Vec2 shift = Overshoot();
    if (shift == Vec2(0)) return;
    Object& o = c->object();
    o.SetPosition(o.position() + Vec3(shift, 0));
    // The shift was written to the object's pose; this Sync turns it into anchoredPosition, so
    // field and pose agree.
    c->Sync();
}

void ScrollRect::ScrollBy(Vec2 units) {
    RectTransform* c = content.Get();
    if (!c) return;
    if (!horizontal) units.x = 0;
    if (!vertical) units.y = 0;
    c->SetAnchoredPosition(c->anchoredPosition + units);
    UpdateLayout();
}

void ScrollRect::OnDrag(const PointerEvent& e) {
    RectTransform* c = content.Get();
    if (!c) return;
    // Screen pixels to the content's parent units.
    Object* parent = c->object().parent();
    // At scale 2 a drag of 30 pixels becomes 15 units; the small floor below avoids a division by
    // zero.
    Vec2 scale = parent ? Vec2(parent->lossyScale()) : Vec2(1);
    ScrollBy(e.delta / glm::max(scale, Vec2(1e-6f)));
}

void ScrollRect::OnScroll(const PointerEvent& e) {
    // Wheel up shows what is above: the content moves down.
    ScrollBy(Vec2(e.scrollDelta.x, -e.scrollDelta.y) * scrollSensitivity);
}

float ScrollRect::verticalNormalizedPosition() {
    RectTransform* c = content.Get();
    if (!c) return 1;
    Rect view = View()->ScreenRect(), area = c->ScreenRect();
    float travel = area.height - view.height;
    if (travel <= 0) return 1;
    // For a view from 100 to 300 and content 800 tall, travel is 600: a content bottom at -500
    // gives 1, and one at 100 gives 0. Content that fits the view has returned 1 already.
    return std::clamp((view.YMin() - area.YMin()) / travel, 0.0f, 1.0f);
}

void ScrollRect::SetVerticalNormalizedPosition(float t) {
    RectTransform* c = content.Get();
    if (!c) return;
    Rect view = View()->ScreenRect(), area = c->ScreenRect();
    float travel = area.height - view.height;
    if (travel <= 0) return;
    // Reverses the reading above: with the same numbers, t 0.5 wants the content's bottom at 100 -
    // 300 = -200.
    float wantedBottom = view.YMin() - std::clamp(t, 0.0f, 1.0f) * travel;
    Object& o = c->object();
    o.SetPosition(o.position() + Vec3(0, wantedBottom - area.YMin(), 0));
    c->Sync();
}

}  // namespace eng
