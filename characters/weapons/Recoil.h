#pragma once
#include "level/common/Game.h"

namespace game {

/// One shot's camera kick, handed to the orbit camera's ShakeCamera: the view
/// rises by about force x time / 2 degrees and comes back by returnNormalized
/// of that.
struct Recoil {
    float force = 6;             // degrees per second at the kick's start
    float time = 0.3f;           // seconds, the whole kick
    float returnNormalized = 1;  // share of the rise that comes back
    float shakePart = 0.2f;      // share of time spent rising
};

}  // namespace game
