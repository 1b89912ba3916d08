#pragma once
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "level/common/Game.h"

namespace game {

/// One noise, carried by the "HearSound" message to the enemy roots within
/// its maker's radius. Hearers react to the source alone.
struct SoundParemeters {
    SoundParemeters() = default;
    SoundParemeters(Ref<Object> source, float panicForce) : source(source), panicForce(panicForce) {}

    Ref<Object> source;
    /// How loud the maker rates it: 1 for an enemy gunshot, 20 for a grenade.
    float panicForce = 0;
};

}  // namespace game
