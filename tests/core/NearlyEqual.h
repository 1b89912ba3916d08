/*
 * The helpers return a gtest result instead of a bool, so EXPECT_TRUE can report the values or the
 * angle that differ. Near compares positions, SameRotation compares orientations however they are
 * written, and SameAngles compares Euler triples axis by axis.
 */
#pragma once
// Tolerant comparisons of vectors, rotations and angles for the maths tests.
#include "engine/core/Maths.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

namespace testing_maths {

inline testing::AssertionResult Near(const eng::Vec3& actual, const eng::Vec3& expected, float tolerance = 1e-5f) {
    // The tolerance limits the length of the difference, not each component. A NaN fails the
    // comparison and so the assertion.
    if (glm::length(actual - expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("({}, {}, {}) is not ({}, {}, {})", actual.x, actual.y,
                                                      actual.z, expected.x, expected.y, expected.z);
}

/// Same rotation: q and -q count as equal.
inline testing::AssertionResult SameRotation(const eng::Quat& actual, const eng::Quat& expected,
                                             float toleranceDegrees = 1e-2f) {
    float angle = eng::math::Angle(actual, expected);
    if (angle <= toleranceDegrees) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "rotations differ by " << angle << " degrees";
}

/// Euler angles equal up to whole turns.
inline testing::AssertionResult SameAngles(const eng::Vec3& actual, const eng::Vec3& expected,
                                           float toleranceDegrees = 1e-2f) {
    for (int i = 0; i < 3; ++i) {
        // The wrapped difference lets 359.995 match 0. Two different triples for one rotation,
        // such as {100, 0, 0} and {80, 180, 180}, do not match.
        if (std::abs(eng::math::DeltaAngle(actual[i], expected[i])) > toleranceDegrees) {
            return testing::AssertionFailure()
                   << fmt::format("angles ({}, {}, {}) are not ({}, {}, {})", actual.x, actual.y, actual.z,
                                  expected.x, expected.y, expected.z);
        }
    }
    return testing::AssertionSuccess();
}

}  // namespace testing_maths
