#include "hub/terminal/VantarsShelterMenu.h"

namespace game {

void VantarsShelterMenu::ForgetRun() {
    currentObjectiveName = std::string{};
    currentShelterName = std::optional<std::string>{};
}

}  // namespace game
