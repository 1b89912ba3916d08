#pragma once
// The base of everything a canvas draws and a pointer can hit. Its colour is
// its own (alpha is not inherited from parents); controls tint it on top with
// their highlight colours without touching the colour itself.
#include "engine/core/Maths.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiMesh.h"

namespace eng {

class Canvas;
class RectTransform;

class Graphic : public Component {
public:
    Color color = Color::White();
    /// Pointers hit it (whatever its alpha) while it is active and enabled.
    bool raycastTarget = true;
    /// Multiplied in by control transitions.
    Color transitionTint = Color::White();

    RectTransform& rectTransform();
    /// The nearest canvas above, or null outside any canvas.
    Canvas* canvas() const;
    /// The colour as drawn: tinted, each channel and alpha clamped to 0..1.
    Color DrawColor() const;
    /// Fills the mesh in local units around the pivot.
    virtual void Populate(UiMesh& mesh) = 0;
    /// Hit test at a screen point; the default is the rectangle.
    virtual bool HitTest(Vec2 screenPoint);

protected:
    void OnCreate() override;
};

}  // namespace eng
