/*
 * Advances the game and real clocks by one clamped frame, or resets them.
 */
#include "engine/scene/Time.h"

#include <algorithm>
#include <cmath>

namespace eng {

void Time::Advance(float realSeconds) {
    // A NaN could pass the clamp and would then stay in both clocks.
    if (!std::isfinite(realSeconds)) realSeconds = kMinFrame;
    unscaledDelta = std::clamp(realSeconds, kMinFrame, kMaxFrame);
    delta = unscaledDelta * timeScale;
    time += delta;
    realTime += unscaledDelta;
    ++frameCount;
}

void Time::ResetClocks() {
    delta = unscaledDelta = 0.02f;
    time = realTime = 0;
    timeScale = 1;
    fixedStep = 0.02f;
    frameCount = 0;
}

}  // namespace eng
