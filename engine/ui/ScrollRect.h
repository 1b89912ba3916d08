#pragma once
// A scroll view: its content (a child, usually with a layout group) moves
// under a drag or the wheel inside the viewport, and is held within it, also
// when code moves the content from outside. Scrolling runs on real time.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/PointerEvents.h"

namespace eng {

class RectTransform;

class ScrollRect : public Component, public PointerHandler, public LayoutController {
public:
    Ref<RectTransform> content;
    /// The visible window; the scroll view's own rectangle when unset.
    Ref<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    /// Canvas units per wheel step.
    float scrollSensitivity = 30;

    /// 1 shows the top of the content, 0 its bottom.
    float verticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float t);
    /// Moves the content by canvas units, then holds it in the viewport.
    void ScrollBy(Vec2 units);

    uint32_t HandledUiEvents() const override { return kUiBeginDrag | kUiDrag | kUiEndDrag | kUiScroll; }
    void OnDrag(const PointerEvent& e) override;
    void OnScroll(const PointerEvent& e) override;
    void UpdateLayout() override;

protected:
    void OnCreate() override;

private:
    RectTransform* View();
    /// How far the content must move (screen pixels) to sit inside the view.
    Vec2 Overshoot();
};

}  // namespace eng
