#include "hub/terminal/VantarsShelterMenu.h"

namespace game {

void VantarsShelterMenu::ForgetRun() {
    currentObjectiveName = std::string{};
    currentShelterName = std::optional<std::string>{};
}

// The group progress is kept by the terminal's objective lists.
void VantarsShelterMenu::EndObjective() {}

}  // namespace game
