// The world's timetable: delayed calls and routines, each run for its owner
// while the owner lives.
#include "engine/scene/World.h"

#include "engine/scene/Time.h"

#include <algorithm>

namespace eng {

// ------------------------------------------------------- delayed calls

void World::ScheduleCall(Component* owner, float seconds, Action action) {
    if (!owner) return;
    long long seq = NextSequence();
    // The key sorts by due time, then by sequence, so calls due together run in the order they
    // were scheduled. At time 10, a delay of 2 gives 12, while a delay of -3 counts as 0 and gives
    // 10.
    calls_.emplace(std::make_pair(Time::time + std::max(0.0f, seconds), seq),
                   DelayedCall{owner->GetHandle(), std::move(action), seq});
}

void World::CancelCalls(Component* owner, int nameId) {
    Handle h = owner->GetHandle();
    for (auto it = calls_.begin(); it != calls_.end();) {
        bool match = it->second.owner == h && (nameId == 0 || it->second.action.NameId() == nameId);
        it = match ? calls_.erase(it) : std::next(it);
    }
}

bool World::IsCallPending(const Component* owner, int nameId) const {
    Handle h = owner->GetHandle();
    for (auto& [key, call] : calls_)
        if (call.owner == h && (nameId == 0 || call.action.NameId() == nameId)) return true;
    return false;
}

void World::RunDelayedCalls() {
    // Only calls scheduled before this phase began: one scheduled now for 0 s
    // waits for the next frame.
    long long limit = sequence_;
    // Each turn searches from the start again, because the action just run may have added or
    // cancelled entries, and a kept iterator could point to an erased one.
    while (!calls_.empty()) {
        auto it = calls_.begin();
        if (it->first.first > Time::time) break;
        // With a limit of 40, a due entry numbered 41 is passed over; once only such entries are
        // due, the loop ends.
        auto found = std::find_if(calls_.begin(), calls_.end(), [&](auto& entry) {
            return entry.first.first <= Time::time && entry.second.sequence <= limit;
        });
        if (found == calls_.end()) break;
        // Taken out before it runs, so an action that cancels or reschedules its own name doesn't
        // touch the call in progress.
        DelayedCall call = std::move(found->second);
        calls_.erase(found);
        auto* owner = static_cast<Component*>(Entity::Resolve(call.owner));
        if (!owner || owner->life_.destroyed) continue;
        Invoke(owner, call.action.Name().c_str(), [&] { call.action(); });
    }
}

// --------------------------------------------------------------- routines

void World::StartRoutine(Component* owner, Routine routine) {
    // From here on this function holds the coroutine frame, so each path below either destroys it
    // or stores it in routines_.
    Routine::Handle h = routine.Release();
    if (!h || !owner) {
        if (h) h.destroy();
        return;
    }
    // Runs at once up to its first wait.
    Invoke(owner, "routine", [&] {
        h.resume();
        if (h.promise().error) std::rethrow_exception(std::exchange(h.promise().error, nullptr));
    });
    if (h.done()) {
        h.destroy();
        return;
    }
    routines_.push_back({owner->GetHandle(), h});
}

// Entries are emptied but not erased, since RunRoutines may be walking the vector by index; it
// sweeps them out at its end.
void World::StopRoutines(Component* owner) {
    Handle handle = owner->GetHandle();
    for (auto& r : routines_) {
        if (r.owner == handle && r.coroutine) {
            r.coroutine.destroy();
            r.coroutine = {};
        }
    }
}

void World::RunRoutines() {
    // The count is fixed first, so a routine started during this pass isn't resumed until the next
    // one.
    size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineEntry& r = routines_[i];
        if (!r.coroutine) continue;
        auto* owner = static_cast<Component*>(Entity::Resolve(r.owner));
        if (!owner || owner->life_.destroyed) {
            r.coroutine.destroy();
            r.coroutine = {};
            continue;
        }
        if (!RoutineIsDue(r.coroutine.promise().wait)) continue;
        // The handle is copied because a routine that starts another can make routines_
        // reallocate, which leaves r dangling.
        Routine::Handle h = r.coroutine;
        Invoke(owner, "routine", [h] {
            h.resume();
            if (h.promise().error) std::rethrow_exception(std::exchange(h.promise().error, nullptr));
        });
        // The vector may have grown while the routine ran.
        RoutineEntry& again = routines_[i];
        if (again.coroutine && again.coroutine.done()) {
            again.coroutine.destroy();
            again.coroutine = {};
        }
    }
    std::erase_if(routines_, [](const RoutineEntry& r) { return !r.coroutine; });
}

}  // namespace eng
