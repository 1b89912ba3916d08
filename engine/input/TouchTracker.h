#pragma once
#include <cstdint>
#include <vector>

#include "engine/input/Touch.h"

namespace eng {

/// Turns finger events into one list of touches per frame: every finger that
/// is down appears in every frame, and a tap shorter than a frame still shows
/// began in one frame and ended in the next.
class TouchTracker {
public:
    /// Forgets the fingers whose end the last frame showed.
    void BeginFrame();
    void Began(std::int64_t finger, glm::vec2 position);
    void Moved(std::int64_t finger, glm::vec2 position);
    void Ended(std::int64_t finger, glm::vec2 position, TouchPhase endPhase);
    /// Every finger still down is cancelled (the window lost focus).
    void CancelAll();
    /// Builds this frame's list; call once, after the frame's events.
    void Publish(float realDeltaSeconds);

    const std::vector<Touch>& Touches() const { return touches_; }

private:
    struct Finger {
        std::int64_t deviceFinger = 0;
        int id = 0;
        glm::vec2 position{0};
        glm::vec2 reportedPosition{0};
        bool beganUnseen = true;
        bool lifted = false;  // no more events belong to it
        TouchPhase endPhase = TouchPhase::Ended;
        bool endShown = false;
    };

    Finger* Live(std::int64_t deviceFinger);
    int FreeId() const;
    static Touch Report(Finger& finger, float realDeltaSeconds);

    std::vector<Finger> fingers_;  // in the order they went down
    std::vector<Touch> touches_;
};

}  // namespace eng
