#pragma once
#include "level/common/Game.h"

#include <string_view>

namespace eng {
class Collider;
}

namespace game {

/// What a deadly touch reaches: a team member's own object, or an enemy's
/// root. Anything else (grenades, items, scenery) is left alone.
struct HazardContact {
    /// Sends `memberMessage` to a member, "Kill" to an enemy root; false when
    /// the collider belongs to neither.
    static bool Kill(Collider* col, std::string_view memberMessage);
};

}  // namespace game
