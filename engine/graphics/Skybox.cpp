/*
 * Registers the sky component and its one reflected field, the material.
 */
#include "engine/graphics/Skybox.h"

#include "engine/graphics/Material.h"
#include "engine/scene/Reflection.h"

namespace eng {

COMPONENT(Skybox, Component) { FIELD(material); }

}  // namespace eng
