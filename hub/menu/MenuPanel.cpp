/*
 * Switches its own object on or off, through two messages registered under their method names.
 */
#include "hub/menu/MenuPanel.h"

#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"

namespace game {

COMPONENT(MenuPanel, Component) {
    MESSAGE(Show);
    MESSAGE(Hide);
}

void MenuPanel::Show() { object().SetActive(true); }

void MenuPanel::Hide() { object().SetActive(false); }

}  // namespace game
