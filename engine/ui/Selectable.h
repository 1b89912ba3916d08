#pragma once
// The base of controls a pointer can use: whether it is usable, and the
// colour its target graphic takes when pointed at, pressed, selected or
// unusable, faded on real time so a paused game still highlights.
#include "engine/core/Maths.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace eng {

class Graphic;

class Selectable : public Component, public PointerHandler {
public:
    bool interactable = true;
    /// The graphic that shows the state; the first graphic on the object if unset.
    Ref<Graphic> targetGraphic;
    Color normalColor = Color::White();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    /// Seconds of real time.
    float fadeDuration = 0.1f;

    /// Usable: interactable and enabled on an active object.
    bool IsInteractable() const;
    bool isPointerInside() const { return pointerInside_; }
    bool isPressed() const { return pressed_; }

    uint32_t HandledUiEvents() const override;
    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    void OnCreate() override;
    void OnFrame() override;
    Color TargetColor() const;

private:
    bool pointerInside_ = false;
    bool pressed_ = false;
    bool selected_ = false;
};

}  // namespace eng
