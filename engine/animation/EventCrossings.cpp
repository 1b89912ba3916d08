#include "engine/animation/EventCrossings.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

/// A step of a state cannot pass one event more often than this; it bounds
/// the work for a tiny looping clip under a long frame.
constexpr long long kMostCrossingsPerEvent = 1000;

struct Step {
    double from, to;
    bool includeFrom;
    double Low() const { return std::min(from, to); }
    double High() const { return std::max(from, to); }
    bool Holds(double u) const {
        if (u < Low() || u > High()) return false;
        return includeFrom || u != from;
    }
};

/// Adds every u = base + k * period inside the step (period 0: base alone).
void AddFamily(double base, double period, int event, const Step& step, double skip, std::vector<EventCrossing>& out) {
    if (period <= 0) {
        if (step.Holds(base) && base != skip) out.push_back({base, event});
        return;
    }
    long long first = static_cast<long long>(std::ceil((step.Low() - base) / period));
    long long last = static_cast<long long>(std::floor((step.High() - base) / period));
    last = std::min(last, first + kMostCrossingsPerEvent - 1);
    for (long long k = first; k <= last; ++k) {
        double u = base + static_cast<double>(k) * period;
        if (step.Holds(u) && u != skip) out.push_back({u, event});
    }
}

}  // namespace

void FindEventCrossings(const std::vector<ClipEvent>& events, float length, WrapMode wrap, double from, double to,
                        bool includeFrom, std::vector<EventCrossing>& out) {
    const size_t firstNew = out.size();
    const Step step{from, to, includeFrom};
    const double L = length;
    const bool repeats = L > 0 && (wrap == WrapMode::Loop || wrap == WrapMode::PingPong);
    for (size_t i = 0; i < events.size(); ++i) {
        const double t = events[i].time;
        const int e = static_cast<int>(i);
        if (!repeats) {
            AddFamily(t, 0, e, step, NAN, out);
        } else if (wrap == WrapMode::Loop) {
            // The end of one pass is the start of the next, but the very start
            // of play is not the end of a pass.
            AddFamily(t, L, e, step, t == L ? 0.0 : NAN, out);
        } else {
            // Ping-pong passes t on the way out and again on the way back,
            // except at the turning points, which it passes once.
            AddFamily(t, 2 * L, e, step, NAN, out);
            if (t > 0 && t < L) AddFamily(-t, 2 * L, e, step, NAN, out);
        }
    }
    // At a loop's seam the end of one pass comes before the start of the next.
    const bool forward = to >= from;
    std::stable_sort(out.begin() + static_cast<long>(firstNew), out.end(),
                     [forward, &events](const EventCrossing& a, const EventCrossing& b) {
                         if (a.at != b.at) return forward ? a.at < b.at : a.at > b.at;
                         float ta = events[a.event].time, tb = events[b.event].time;
                         if (ta != tb) return forward ? ta > tb : ta < tb;
                         return a.event < b.event;
                     });
}

}  // namespace eng
