/*
 * Gathers finger events and turns them into the frame's touch list. A frame runs BeginFrame, then
 * its events through Began, Moved, Ended or CancelAll, then Publish, which reports each stored
 * finger once. Events only edit the stored fingers; a lifted one stays until Publish has shown its
 * end and the next BeginFrame drops it.
 */
#include "engine/input/TouchTracker.h"

#include <algorithm>

namespace eng {

void TouchTracker::BeginFrame() {
    std::erase_if(fingers_, [](const Finger& finger) { return finger.endShown; });
}

TouchTracker::Finger* TouchTracker::Live(std::int64_t deviceFinger) {
    for (Finger& finger : fingers_) {
        if (!finger.lifted && finger.deviceFinger == deviceFinger) return &finger;
    }
    return nullptr;
}

// Gives the lowest id no stored finger holds: with 0 and 2 stored, the next is 1. Lifted fingers
// count too, so an id stays taken until its end has been shown.
int TouchTracker::FreeId() const {
    for (int id = 0;; ++id) {
        bool taken =
            std::any_of(fingers_.begin(), fingers_.end(), [id](const Finger& finger) { return finger.id == id; });
        if (!taken) return id;
    }
}

void TouchTracker::Began(std::int64_t deviceFinger, glm::vec2 position) {
    // A finger that goes down twice without lifting lost its end somewhere.
    if (Finger* stale = Live(deviceFinger)) Ended(deviceFinger, stale->position, TouchPhase::Cancelled);
    fingers_.push_back(
        {.deviceFinger = deviceFinger, .id = FreeId(), .position = position, .reportedPosition = position});
}

void TouchTracker::Moved(std::int64_t deviceFinger, glm::vec2 position) {
    if (Finger* finger = Live(deviceFinger)) finger->position = position;
}

void TouchTracker::Ended(std::int64_t deviceFinger, glm::vec2 position, TouchPhase endPhase) {
    Finger* finger = Live(deviceFinger);
    if (!finger) return;
    finger->position = position;
    finger->lifted = true;
    finger->endPhase = endPhase;
}

void TouchTracker::CancelAll() {
    for (Finger& finger : fingers_) {
        if (!finger.lifted) Ended(finger.deviceFinger, finger.position, TouchPhase::Cancelled);
    }
}

Touch TouchTracker::Report(Finger& finger, float realDeltaSeconds) {
    Touch touch{.fingerId = finger.id, .position = finger.position};
    if (finger.beganUnseen) {
        // Began is shown even when the finger lifted in the same frame; its
        // end then waits for the next frame.
        finger.beganUnseen = false;
        touch.phase = TouchPhase::Began;
    } else {
        // Measured from the last published position, so several moves within one frame add up:
        // published at x 10, moved to 14 and then 20, it reports 10.
        touch.deltaPosition = finger.position - finger.reportedPosition;
        touch.deltaTime = realDeltaSeconds;
        if (finger.lifted) {
            touch.phase = finger.endPhase;
            finger.endShown = true;
        } else {
            touch.phase = touch.deltaPosition == glm::vec2(0) ? TouchPhase::Stationary : TouchPhase::Moved;
        }
    }
    finger.reportedPosition = finger.position;
    return touch;
}

void TouchTracker::Publish(float realDeltaSeconds) {
    touches_.clear();
    for (Finger& finger : fingers_) touches_.push_back(Report(finger, realDeltaSeconds));
}

}  // namespace eng
