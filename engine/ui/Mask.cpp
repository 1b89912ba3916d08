/*
 * Registers both mask components for reflection, with showMaskGraphic as the one field.
 */
#include "engine/ui/Mask.h"

#include "engine/scene/Reflection.h"

namespace eng {

COMPONENT(RectMask, Component) {}

COMPONENT(Mask, Component) { FIELD(showMaskGraphic); }

}  // namespace eng
