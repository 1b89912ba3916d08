#pragma once
// The clocks, advanced once a frame by the world. Game time is scaled and runs
// from program start across scenes; real time ignores the scale.

namespace eng {

struct Time {
    /// Frame time in seconds: scaled, and the real one it came from (capped at
    /// kMaxFrame before scaling, never 0).
    static inline float delta = 0.02f;
    static inline float unscaledDelta = 0.02f;
    /// Seconds since program start, scaled and real.
    static inline double time = 0;
    static inline double realTime = 0;
    static inline float timeScale = 1;
    /// Physics step, seconds (down to 0.0002).
    static inline float fixedStep = 0.02f;
    static inline long long frameCount = 0;

    /// A stall longer than this is not passed on, so nothing tunnels or skips.
    static constexpr float kMaxFrame = 0.1f;
    static constexpr float kMinFrame = 1e-6f;

    static void Advance(float realSeconds);
    static void ResetClocks();
};

}  // namespace eng
