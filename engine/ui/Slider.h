#pragma once
// A value between a minimum and a maximum, optionally whole-numbered, shown
// by a fill and a handle. A press or a drag (also one sent alone, without a
// press) sets the value from the pointer's place along the slider. Every
// change, by a pointer or by code, also while hidden, raises onValueChanged
// at once; a value that clamps to the current one raises nothing.
#include "engine/scene/Enum.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventBindings.h"
#include "engine/ui/Selectable.h"

namespace eng {

class RectTransform;

KV_ENUM(SliderDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom);

class Slider : public Selectable {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    float value = 0;
    SliderDirection direction = SliderDirection::LeftToRight;
    /// Stretched from the start to the value.
    Ref<RectTransform> fillRect;
    /// Placed at the value within its parent.
    Ref<RectTransform> handleRect;
    EventBindings onValueChanged;

    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    void SetRange(float min, float max);
    /// 0 at the minimum, 1 at the maximum.
    float normalizedValue() const;
    void SetNormalizedValue(float t);

    uint32_t HandledUiEvents() const override { return Selectable::HandledUiEvents() | kUiDrag | kUiBeginDrag; }
    void OnPointerDown(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;

protected:
    void OnCreate() override;

private:
    float Clamp(float v) const;
    void Apply(float v, bool notify);
    void ShowValue();
    void ValueFromPointer(Vec2 screenPoint);
};

}  // namespace eng
