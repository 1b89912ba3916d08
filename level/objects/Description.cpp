/*
 * Registers both strings as fields and applies the non-empty name to the object at start.
 */
#include "level/objects/Description.h"

#include "engine/scene/Reflection.h"

namespace game {

COMPONENT(Description, Component) {
    FIELD(descriptionCode);
    FIELD(realName);
}

void Description::OnStart() {
    if (!realName.empty()) object().name = realName;
}

}  // namespace game
