#pragma once
// Which clip events one step of a state passes. A state's time runs on
// unwrapped (a looping state at 2.5 lengths is in its third pass); an event
// is passed once for every moment in the step at which the wrapped time
// equals the event's time: once per pass of a loop, at both ends as well,
// and as often as a long step passes it.
#include "engine/model/Model.h"

#include <vector>

namespace eng {

struct EventCrossing {
    double at = 0;  // unwrapped state time
    int event = 0;  // index into the clip's events
};

/// The step runs from `from` to `to` (backward when to < from); `to` counts,
/// `from` only when `includeFrom` (a state's first frame, or after a jump).
/// Crossings come in the order the step passes them.
void FindEventCrossings(const std::vector<ClipEvent>& events, float length, WrapMode wrap, double from, double to,
                        bool includeFrom, std::vector<EventCrossing>& out);

}  // namespace eng
