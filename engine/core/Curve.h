#pragma once
// A float that changes over time (fades, falloffs, recoil): keys joined by
// cubic Hermite segments, held at the first and last key's value beyond them.
#include <vector>

namespace eng {

struct CurveKey {
    float time = 0;
    float value = 0;
    /// Slopes (value per second) arriving at and leaving the key. An infinite
    /// leaving slope holds the value until the next key (a step).
    float inTangent = 0;
    float outTangent = 0;
};

class Curve {
public:
    Curve() = default;
    /// Keys in any order; they are sorted by time.
    explicit Curve(std::vector<CurveKey> keys);

    /// Value everywhere, with keys at start and end.
    static Curve Constant(float startTime, float endTime, float value);
    /// A straight line between two keys.
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);

    void AddKey(const CurveKey& key);
    const std::vector<CurveKey>& Keys() const { return keys_; }

    /// 0 without keys; NaN time gives NaN.
    float Evaluate(float time) const;

private:
    std::vector<CurveKey> keys_;
};

}  // namespace eng
