#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

/// Shortest-arc spherical blend of two unit quaternions held as (x, y, z, w).
Vec4 SlerpRotation(Vec4 a, Vec4 b, float t) {
    float cosine = glm::dot(a, b);
    if (cosine < 0) {
        b = -b;
        cosine = -cosine;
    }
    // Nearly equal keys: the straight blend is exact enough and avoids 0 / 0.
    constexpr float kNearlyParallel = 0.9995f;
    if (cosine > kNearlyParallel) return glm::normalize(a + (b - a) * t);
    float angle = std::acos(cosine);
    float sine = std::sin(angle);
    return a * (std::sin((1 - t) * angle) / sine) + b * (std::sin(t * angle) / sine);
}

/// The segment [k, k + 1] holding a time strictly inside the keys: the hinted
/// one or its successor when playing on, else a search.
uint32_t FindSegment(const std::vector<float>& times, float time, uint32_t hint) {
    auto holds = [&](uint32_t k) { return k + 1 < times.size() && times[k] <= time && time < times[k + 1]; };
    if (holds(hint)) return hint;
    if (holds(hint + 1)) return hint + 1;
    return static_cast<uint32_t>(std::upper_bound(times.begin(), times.end(), time) - times.begin()) - 1;
}

}  // namespace

Vec4 ClipTrack::Evaluate(float time, uint32_t& cursor) const {
    const uint32_t count = static_cast<uint32_t>(times.size());
    if (count == 0) return {};
    if (count == 1 || !(time > times.front())) return values.front();
    if (time >= times.back()) return values.back();
    uint32_t k = cursor = FindSegment(times, time, cursor);
    if (interpolation == Interpolation::Step) return values[k];
    float span = times[k + 1] - times[k];
    float t = span > 0 ? (time - times[k]) / span : 1.0f;
    if (interpolation == Interpolation::Smooth) t = t * t * (3 - 2 * t);
    if (target == TrackTarget::Rotation) return SlerpRotation(values[k], values[k + 1], t);
    return values[k] + (values[k + 1] - values[k]) * t;
}

}  // namespace eng
