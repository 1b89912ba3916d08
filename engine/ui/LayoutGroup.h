#pragma once
// Stacks the active children of its element in order, top to bottom
// (vertical) or left to right (horizontal), with padding and spacing and no
// gaps for inactive ones, and grows the element to fit them.
#include "engine/core/Maths.h"
#include "engine/scene/Component.h"
#include "engine/ui/LayoutController.h"

namespace eng {

class LayoutGroup : public Component, public LayoutController {
public:
    /// Left, right, top, bottom, canvas units.
    Vec4 padding{0};
    float spacing = 0;
    /// Children span the whole width (vertical) or height (horizontal).
    bool childForceExpand = true;
    /// The element's length follows its children.
    bool fitContent = true;

    void UpdateLayout() override;

protected:
    virtual bool isVertical() const = 0;
    void OnCreate() override;
};

class VerticalLayoutGroup : public LayoutGroup {
public:
protected:
    bool isVertical() const override { return true; }
};

class HorizontalLayoutGroup : public LayoutGroup {
public:
protected:
    bool isVertical() const override { return false; }
};

}  // namespace eng
