#pragma once
#include "level/common/Game.h"

namespace game {

/// A member's level and experience while a mission runs; saved to the
/// character record when the level is left.
struct MemberExp {
    MemberExp() = default;
    MemberExp(int ex, int lv, int gl) : exp(ex), lvl(lv), goal(gl) {}

    int exp = 0;  // gathered toward the next level
    int lvl = 0;
    int goal = 0;  // needed for the next level
};

}  // namespace game
