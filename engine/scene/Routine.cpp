/*
 * Builds the waits that a coroutine passes to co_await and tests whether a stored wait is over.
 * Each builder returns an awaiter holding a setup lambda, which fills the RoutineWait in the
 * coroutine's promise when it suspends, so a delay counts from that moment and not from the call.
 * RoutineIsDue later compares the record with the clocks.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/Time.h"

namespace eng {

using Awaiter = detail::WaitAwaiter<std::function<void(RoutineWait&)>>;

Awaiter Seconds(float seconds) {
    return Awaiter{[seconds](RoutineWait& w) {
        // One record serves the routine's successive waits, so leftovers of the last one are
        // cleared first.
        w = {};
        w.kind = RoutineWait::Kind::GameTime;
        w.until = Time::time + seconds;
    }};
}

Awaiter RealSeconds(float seconds) {
    return Awaiter{[seconds](RoutineWait& w) {
        w = {};
        w.kind = RoutineWait::Kind::RealTime;
        w.until = Time::realTime + seconds;
    }};
}

Awaiter NextFrame() {
    return Awaiter{[](RoutineWait& w) {
        w = {};
        w.kind = RoutineWait::Kind::NextFrame;
        // A wait begun in frame 7 stores 8, so it can't end within frame 7.
        w.frame = Time::frameCount + 1;
    }};
}

Awaiter Until(std::function<bool()> condition) {
    return Awaiter{[condition = std::move(condition)](RoutineWait& w) {
        w = {};
        w.kind = RoutineWait::Kind::Until;
        w.condition = condition;
    }};
}

bool RoutineIsDue(const RoutineWait& wait) {
    switch (wait.kind) {
        case RoutineWait::Kind::None: return true;
        case RoutineWait::Kind::GameTime: return Time::time >= wait.until;
        case RoutineWait::Kind::RealTime: return Time::realTime >= wait.until;
        case RoutineWait::Kind::NextFrame: return Time::frameCount >= wait.frame;
        // An empty condition counts as met; calling an empty std::function would throw.
        case RoutineWait::Kind::Until: return !wait.condition || wait.condition();
    }
    return true;
}

}  // namespace eng
