#pragma once
#include "engine/core/Maths.h"
#include "engine/input/Touch.h"
#include "engine/scene/Time.h"

#include <cmath>

namespace game {

/// A finger's travel since its last report, brought to this frame's length,
/// so that a drag reads the same at any frame rate. A finger that has just
/// landed (no time since its last report) gives its change as it is.
inline eng::Vec2 TouchDeltaThisFrame(const eng::Touch& touch) {
    float k = eng::Time::delta / touch.deltaTime;
    if (!std::isfinite(k)) k = 1;
    return touch.deltaPosition * k;
}

}  // namespace game
