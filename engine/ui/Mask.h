#pragma once
// Clips the element's children to its rectangle, for drawing and for pointer
// hits alike. A Mask shows its own image unless told not to; a RectMask has
// no image of its own.
#include "engine/scene/Component.h"

namespace eng {

class RectMask : public Component {};

class Mask : public Component {
public:
    bool showMaskGraphic = true;
};

}  // namespace eng
