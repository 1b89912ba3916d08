#pragma once
#include "engine/scene/ClassWide.h"
#include "level/common/Game.h"

#include <optional>
#include <string>

namespace game {

/// The hub terminal. So far it holds only what it hands to the next scene:
/// the chosen objective and the hub to return to.
class VantarsShelterMenu {
public:
    /// The chosen objective's code; empty for free play.
    static inline ClassWide<std::string> currentObjectiveName{};
    /// The hub scene's name, set when a hub scene is created; unset before.
    static inline ClassWide<std::optional<std::string>> currentShelterName{};

    /// Puts every class-wide field back as at the start of the game, so that a
    /// wiped save starts a run that remembers nothing of the last one.
    static void ForgetRun();
    /// Records the chosen objective as cleared in the hub's progress.
    static void EndObjective();
};

}  // namespace game
