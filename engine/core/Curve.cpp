/*
 * Keeps keys sorted by time and evaluates the cubic segment around a given moment. The constructor
 * and AddKey both maintain that order, which Evaluate needs for its binary search.
 */
#include "engine/core/Curve.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace eng {
namespace {

bool EarlierKey(const CurveKey& a, const CurveKey& b) { return a.time < b.time; }

float Hermite(const CurveKey& from, const CurveKey& to, float time) {
    float span = to.time - from.time;
    // Two keys at the same time have no segment between them, and this avoids dividing by 0.
    if (!(span > 0)) return to.value;
    // An infinite slope on either side of the segment makes it a step.
    if (!std::isfinite(from.outTangent) || !std::isfinite(to.inTangent)) return from.value;
    float s = (time - from.time) / span;
    float s2 = s * s;
    float s3 = s2 * s;
    float fromWeight = 2 * s3 - 3 * s2 + 1;
    float fromSlopeWeight = s3 - 2 * s2 + s;
    float toWeight = -2 * s3 + 3 * s2;
    float toSlopeWeight = s3 - s2;
    // Tangents are per second, so they scale with the segment's length.
    return fromWeight * from.value + fromSlopeWeight * span * from.outTangent + toWeight * to.value +
           toSlopeWeight * span * to.inTangent;
}

}  // namespace

Curve::Curve(std::vector<CurveKey> keys) : keys_(std::move(keys)) {
    // A stable sort leaves keys with equal times in the order given, matching AddKey, which
    // inserts after its equals.
    std::stable_sort(keys_.begin(), keys_.end(), EarlierKey);
}

Curve Curve::Constant(float startTime, float endTime, float value) {
    return Curve({{startTime, value, 0, 0}, {endTime, value, 0, 0}});
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    float span = endTime - startTime;
    float slope = span != 0 ? (endValue - startValue) / span : 0.0f;
    return Curve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

void Curve::AddKey(const CurveKey& key) {
    keys_.insert(std::upper_bound(keys_.begin(), keys_.end(), key, EarlierKey), key);
}

float Curve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    // NaN would fail both range tests below and send the search to the end iterator.
    if (std::isnan(time)) return time;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The time is now strictly between the first and last keys, so both next and next - 1 exist.
    // Keys (0, 0) and (2, 10) with flat tangents give 5 at time 1.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), CurveKey{time}, EarlierKey);
    return Hermite(*(next - 1), *next, time);
}

}  // namespace eng
