/*
 * Subtracts the stored reset time from the game clock in double, then narrows.
 */
#include "level/common/Timer.h"

#include "engine/scene/Time.h"

namespace game {

float Timer::Seconds() {
    seconds = static_cast<float>(Time::time - lastTimerReset);
    return seconds;
}

void Timer::Reset() {
    lastTimerReset = Time::time;
    time = 0;
}

}  // namespace game
