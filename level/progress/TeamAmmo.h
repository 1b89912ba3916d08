#pragma once
#include "level/common/Game.h"

namespace game {

/// The ammunition a member is armed or restocked with: its pools are set to
/// these amounts, not raised by them.
struct TeamAmmo {
    TeamAmmo() = default;
    TeamAmmo(int pA, int sA, int hA, int lA) : pistolAmmo(pA), smgAmmo(sA), shotgunAmmo(hA), launcherAmmo(lA) {}

    int pistolAmmo = 0;
    int smgAmmo = 0;
    int shotgunAmmo = 0;
    int launcherAmmo = 0;
};

}  // namespace game
