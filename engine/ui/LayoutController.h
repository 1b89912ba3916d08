#pragma once
// A component that arranges or limits rectangles once a frame, before pointer
// events and again before drawing. Children are arranged before their parents,
// so a parent sees its children's final sizes.
namespace eng {

class LayoutController {
public:
    virtual ~LayoutController() = default;
    virtual void UpdateLayout() = 0;
};

}  // namespace eng
