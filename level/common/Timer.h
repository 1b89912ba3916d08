#pragma once
#include "level/common/Game.h"

namespace game {

/// A stopwatch on scaled game time: Reset marks now, Seconds tells how long ago
/// that was. A timer that was never reset counts from the start of the game.
class Timer {
public:
    virtual ~Timer() = default;

    /// Seconds of game time since the last Reset; also kept in `seconds`.
    virtual float Seconds();
    virtual void Reset();

    /// The game clock at the last Reset. Kept in double: a float clock loses
    /// whole milliseconds after a day of play.
    double lastTimerReset = 0;
    float time = 0;
    float seconds = 0;
};

}  // namespace game
