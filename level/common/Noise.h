#pragma once
#include "engine/scene/Object.h"
#include "level/common/Game.h"

namespace game {

/// Every live enemy root (layer 13) within `radius` metres of `source` hears
/// one noise: each collider found there gets "HearSound" with the same record,
/// no receiver required, so a root with two colliders hears it twice.
void MakeNoise(Object& source, float panicForce, float radius);

inline constexpr unsigned kHearingMask = 1u << 13;

}  // namespace game
