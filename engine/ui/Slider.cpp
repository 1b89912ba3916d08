/*
 * Converts between a number in the slider's range, a 0 to 1 fraction along the track, and the
 * anchors that show it. The setters end in Apply, which clamps, drops an unchanged value, stores,
 * redraws and then notifies if asked. Pointer input goes through ValueFromPointer and
 * SetNormalizedValue into SetValue, so a drag follows the same path as code.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace eng {

COMPONENT(Slider, Selectable) {
    FIELD(minValue);
    FIELD(maxValue);
    FIELD(wholeNumbers);
    FIELD(value);
    FIELD(direction);
    FIELD(fillRect);
    FIELD(handleRect);
    FIELD(onValueChanged);
}

void Slider::OnCreate() {
    Selectable::OnCreate();
    // Assigned directly, not through Apply: creation raises no event, and ShowValue runs even if
    // the value did not change.
    value = Clamp(value);
    ShowValue();
}

float Slider::Clamp(float v) const {
    // std::clamp needs lo <= hi, so a reversed range such as 10 to 0 is sorted first.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float newValue) { Apply(newValue, true); }
void Slider::SetValueWithoutNotify(float newValue) { Apply(newValue, false); }

void Slider::SetRange(float min, float max) {
    minValue = min;
    maxValue = max;
    SetValue(value);
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero below.
    if (maxValue == minValue) return 0;
    return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * std::clamp(t, 0.0f, 1.0f)); }

void Slider::Apply(float v, bool notify) {
    v = Clamp(v);
    if (v == value) return;
    // Value and visuals are both updated before listeners run, so a handler reading the slider
    // sees the new state.
    value = v;
    ShowValue();
    if (notify) onValueChanged.Invoke(value);
}

void Slider::ShowValue() {
    float t = normalizedValue();
    bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    int axis = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom ? 1 : 0;
    if (RectTransform* fill = fillRect.Get()) {
        // Anchors are fractions of the parent. With t = 0.25, LeftToRight fills 0 to 0.25 and
        // RightToLeft 0.75 to 1; the other axis stays fully stretched.
        Vec2 lo(0), hi(1);
        if (reversed)
            lo[axis] = 1 - t;
        else
            hi[axis] = t;
        fill->SetAnchors(lo, hi);
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vec2 lo(0), hi(1);
        lo[axis] = hi[axis] = reversed ? 1 - t : t;
        handle->SetAnchors(lo, hi);
    }
}

void Slider::ValueFromPointer(Vec2 screenPoint) {
    // Along the handle's or the fill's parent (the slider's track), else the slider itself.
    RectTransform* track = &RectTransform::Of(object());
    if (RectTransform* h = handleRect.Get(); h && h->parentRect())
        track = h->parentRect();
    else if (RectTransform* f = fillRect.Get(); f && f->parentRect())
        track = f->parentRect();
    Vec3 local = track->object().InverseTransformPoint(Vec3(screenPoint, 0));
    Rect r = track->rect();
    int axis = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom ? 1 : 0;
    float length = axis ? r.height : r.width;
    // A track without length gives no fraction, so the value stays as it is.
    if (length <= 0) return;
    // With r.x = -100, a width of 200 and a local x of 50, t is 0.75, or 0.25 when reversed.
    // Values past the ends are clamped by SetNormalizedValue.
    float t = (local[axis] - (axis ? r.y : r.x)) / length;
    if (direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom) t = 1 - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(const PointerEvent& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) ValueFromPointer(e.position);
}

void Slider::OnDrag(const PointerEvent& e) {
    if (IsInteractable()) ValueFromPointer(e.position);
}

}  // namespace eng
