/*
 * Pins down the scalar and vector maths: blends, wrapping, damping, rounding, angles and
 * non-finite input. Most tests walk a table of inputs and expected results, and use exact equality
 * where the result has to be exact. Degenerate input such as a zero vector, a zero length range or
 * a zero time step has a defined result instead of a division by zero. Angles are in degrees.
 */
#include "engine/core/Maths.h"
#include "tests/core/NearlyEqual.h"

#include <gtest/gtest.h>

#include <limits>

using namespace eng;
using namespace eng::math;
using testing_maths::Near;

namespace {
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
}  // namespace

TEST(Blends, ClampTheFactorAndScalarsDoNotWrap) {
    struct Case {
        float from, to, t, expected;
    };
    const Case cases[] = {{0, 10, -1, 0}, {0, 10, 0.25f, 2.5f}, {0, 10, 2, 10}, {350, 10, 0.5f, 180}, {5, 5, 0.7f, 5}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(Lerp(c.from, c.to, c.t), c.expected) << c.from << " " << c.t;
    EXPECT_FLOAT_EQ(LerpUnclamped(0, 10, 2), 20);
    // The short way from 350 to 10 is +20, so half of it gives 360. The result is not wrapped back
    // to 0.
    EXPECT_FLOAT_EQ(LerpAngle(350, 10, 0.5f), 360);  // only the angle blend goes the short way round
    EXPECT_TRUE(Near(Lerp(Vec3(0), Vec3(2, 4, 6), 3.0f), {2, 4, 6}));
    EXPECT_TRUE(Near(Lerp(Vec3(0), Vec3(2, 4, 6), -3.0f), {0, 0, 0}));
    EXPECT_FLOAT_EQ(InverseLerp(10, 20, 15), 0.5f);
    EXPECT_FLOAT_EQ(InverseLerp(10, 20, 25), 1.0f);
    // A descending range works too: (25 - 20) / (10 - 20) is -0.5, which is clamped to 0.
    EXPECT_FLOAT_EQ(InverseLerp(20, 10, 25), 0.0f);
    // A range of no width gives 0 rather than 0 / 0.
    EXPECT_FLOAT_EQ(InverseLerp(3, 3, 3), 0.0f);
}

TEST(Wrapping, RepeatPingPongAndAngleDifferences) {
    struct Case {
        float value, repeat5, pingPong5;
    };
    // Repeat wraps into 0 up to but not including the length, so -1 gives 4. PingPong reflects at
    // both ends: 7 is 2 past 5 and comes back to 3.
    const Case cases[] = {{0, 0, 0}, {3, 3, 3}, {5, 0, 5}, {7, 2, 3}, {-1, 4, 1}, {-0.0f, 0, 0}, {12.5f, 2.5f, 2.5f}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Repeat(c.value, 5), c.repeat5) << c.value;
        EXPECT_FLOAT_EQ(PingPong(c.value, 5), c.pingPong5) << c.value;
    }
    // Adding 360 to such a tiny negative number rounds to exactly 360 in float, which would break
    // the half-open range.
    EXPECT_FLOAT_EQ(Repeat(-1e-9f, 360), 0.0f);  // never returns the length itself
    EXPECT_FLOAT_EQ(Repeat(3, 0), 0.0f);

    struct AngleCase {
        float current, target, delta;
    };
    // The difference lies above -180 and up to +180, so a half turn is reported as +180 from
    // either side.
    const AngleCase angles[] = {{350, 10, 20}, {10, 350, -20}, {0, 180, 180}, {0, 540, 180}, {720, 45, 45}, {-90, 90, 180}};
    for (const AngleCase& c : angles) EXPECT_FLOAT_EQ(DeltaAngle(c.current, c.target), c.delta) << c.current;
    EXPECT_FLOAT_EQ(MoveTowardsAngle(350, 10, 5), 355);
    // The step of 50 is cut to the remaining 20, and the result continues from 350 to 370 instead
    // of jumping to 10.
    EXPECT_FLOAT_EQ(MoveTowardsAngle(350, 10, 50), 370);
    EXPECT_FLOAT_EQ(MoveTowards(0, 10, 3), 3);
    EXPECT_FLOAT_EQ(MoveTowards(0, -10, 30), -10);
}

TEST(SmoothDamp, ReachesTheTargetWithoutOvershootAndRespectsMaxSpeed) {
    float value = 0, velocity = 0;
    float previous = value;
    for (int frame = 0; frame < 120; ++frame) {
        // The velocity is passed by reference and carries over from frame to frame. Resetting it
        // would restart the easing on each call.
        value = SmoothDamp(value, 10, velocity, 0.3f, 1.0f / 60);
        EXPECT_GE(value, previous);
        EXPECT_LE(value, 10.0f);
        previous = value;
    }
    EXPECT_NEAR(value, 10.0f, 0.01f);

    float slow = 0, slowVelocity = 0;
    // At most 2 units per second for 0.1 s allows a move of 0.2, however far away the target is.
    slow = SmoothDamp(slow, 100, slowVelocity, 0.1f, 0.1f, 2.0f);
    EXPECT_LE(slow, 2.0f * 0.1f + 1e-4f);
    EXPECT_EQ(SmoothDamp(4.0f, 10.0f, velocity, 0.3f, 0.0f), 4.0f);  // no time, no change

    Vec3 position(0), vVelocity(0);
    for (int frame = 0; frame < 120; ++frame) position = SmoothDamp(position, Vec3(3, 0, 4), vVelocity, 0.3f, 1.0f / 60);
    EXPECT_TRUE(Near(position, {3, 0, 4}, 0.01f));
}

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
    struct Case {
        float value;
        int rounded;
    };
    // Ties go to the even integer on both sides of zero. For 10000001, adding a half in float
    // before truncating would give 10000002, since floats of that size are 1 apart.
    const Case cases[] = {{2.5f, 2},  {3.5f, 4},  {0.5f, 0},   {1.5f, 2},  {-2.5f, -2}, {-3.5f, -4},
                          {2.4f, 2},  {2.6f, 3},  {-0.4f, 0},  {-0.6f, -1}, {7.0f, 7},  {1e7f + 1, 10000001}};
    for (const Case& c : cases) {
        EXPECT_EQ(RoundToInt(c.value), c.rounded) << c.value;
        EXPECT_EQ(Round(c.value), static_cast<float>(c.rounded)) << c.value;
    }
    // A negative value that rounds to zero must give plain zero, not negative zero.
    EXPECT_FALSE(std::signbit(Round(-0.4f)));
    EXPECT_EQ(FloorToInt(-0.5f), -1);
    EXPECT_EQ(CeilToInt(-0.5f), 0);
}

TEST(Rounding, DecimalsAreJudgedOnTheDecimalText) {
    struct Case {
        float value;
        int decimals;
        float rounded;
    };
    // The float nearest 0.35 is slightly below it and would round down to 0.3 by its binary value.
    // Judged as the text 0.35 it is a tie and goes to the even digit, 0.4. A negative number of
    // decimals acts as 0, so 12.5 gives 12.
    const Case cases[] = {
        {0.25f, 1, 0.2f},  {0.35f, 1, 0.4f},    {0.15f, 1, 0.2f},   {0.45f, 1, 0.4f},  {2.675f, 2, 2.68f},
        {1.005f, 2, 1.0f}, {-0.25f, 1, -0.2f},  {9.95f, 1, 10.0f},  {-9.96f, 1, -10.0f}, {2.5f, 0, 2.0f},
        {3.5f, 0, 4.0f},   {123.456f, 5, 123.456f}, {0.26f, 1, 0.3f}, {1e20f, 1, 1e20f}, {12.5f, -1, 12.0f},
    };
    for (const Case& c : cases) EXPECT_EQ(RoundTo(c.value, c.decimals), c.rounded) << c.value << " " << c.decimals;
    EXPECT_FALSE(std::signbit(RoundTo(-0.04f, 1)));
}

TEST(Vectors, ZeroHasNoDirectionAndAnglesAreUnsigned) {
    EXPECT_EQ(Normalized(Vec3(0.0f)), Vec3(0.0f));
    // Lengths this close to zero count as zero, since their direction would be mostly rounding
    // noise.
    EXPECT_EQ(Normalized(Vec3(1e-7f, 0, 0)), Vec3(0.0f));
    EXPECT_EQ(Normalized(Vec2(0.0f)), Vec2(0.0f));
    EXPECT_TRUE(Near(Normalized(Vec3(0, 3, 4)), {0, 0.6f, 0.8f}));
    EXPECT_EQ(Angle(Vec3(0.0f), kUp), 0.0f);
    EXPECT_EQ(Project(kUp, Vec3(0.0f)), Vec3(0.0f));

    const Vec3 axes[] = {kRight, kUp, kForward, -kRight, -kUp, -kForward};
    for (const Vec3& a : axes) {
        for (const Vec3& b : axes) {
            float expected = a == b ? 0.0f : (a == -b ? 180.0f : 90.0f);
            // The differing scales show that length does not matter, and the right angles must
            // come out exact.
            EXPECT_EQ(Angle(a * 2.0f, b * 0.5f), expected);
        }
    }
    EXPECT_EQ(Angle(Vec2(1, 0), Vec2(0, -3)), 90.0f);
    // Here the cosine rounds to 1 in float, so an arccosine would return 0 and lose the angle.
    EXPECT_NEAR(Angle(kRight, Vec3(1, 1e-4f, 0)), 0.0057296f, 1e-6f);  // accurate near 0
    EXPECT_NEAR(Angle(Vec3(1, 2, 3), Vec3(-2, 0.5f, 1)), Angle(Vec3(-2, 0.5f, 1), Vec3(1, 2, 3)), 1e-6f);
    EXPECT_FLOAT_EQ(SignedAngle(kRight, kForward, kUp), -90.0f);
}

TEST(Vectors, LengthsProjectionsAndMoves) {
    EXPECT_TRUE(Near(ClampMagnitude(Vec3(0, 3, 4), 2.5f), {0, 1.5f, 2}));
    EXPECT_TRUE(Near(ClampMagnitude(Vec3(0, 3, 4), 10), {0, 3, 4}));
    EXPECT_FLOAT_EQ(Distance(Vec3(1, 1, 1), Vec3(1, 4, 5)), 5);
    // The axis has length 5, which must be divided out so that the result is 3 and not a multiple
    // of it.
    EXPECT_TRUE(Near(Project(Vec3(2, 3, 4), kUp * 5.0f), {0, 3, 0}));
    EXPECT_TRUE(Near(ProjectOnPlane(Vec3(2, 3, 4), kUp), {2, 0, 4}));
    EXPECT_TRUE(Near(MoveTowards(Vec3(0), Vec3(0, 0, 10), 4), {0, 0, 4}));
    EXPECT_TRUE(Near(MoveTowards(Vec3(0), Vec3(0, 0, 10), 40), {0, 0, 10}));
}

TEST(SlerpVectors, BlendLengthAndDirectionAlsoForOppositeVectors) {
    const float half = std::sqrt(0.5f);
    // Length and direction blend separately: lengths 1 and 2 give 1.5 at 45 degrees. A straight
    // blend would cut the corner and come out shorter.
    EXPECT_TRUE(Near(SlerpVectors(kForward, kRight * 2.0f, 0.5f), Vec3(half, 0, half) * 1.5f));
    EXPECT_TRUE(Near(SlerpVectors(kForward, kRight * 2.0f, 3.0f), kRight * 2.0f));
    EXPECT_TRUE(Near(SlerpVectors(kForward, kRight * 2.0f, -1.0f), kForward));
    // Opposite: turns through a perpendicular, horizontally for horizontal vectors.
    Vec3 middle = SlerpVectors(kForward, -kForward * 3.0f, 0.5f);
    EXPECT_NEAR(glm::length(middle), 2.0f, 1e-5f);
    EXPECT_NEAR(middle.y, 0.0f, 1e-5f);
    EXPECT_NEAR(middle.z, 0.0f, 1e-5f);
    Vec3 vertical = SlerpVectors(kUp, -kUp, 0.5f);
    EXPECT_NEAR(glm::length(vertical), 1.0f, 1e-5f);
    // Many perpendiculars are equally valid between up and down, so the test fixes the length and
    // the right angle, not the heading.
    EXPECT_NEAR(glm::dot(vertical, kUp), 0.0f, 1e-5f);
    EXPECT_TRUE(Near(SlerpVectors(Vec3(0.0f), kUp * 4.0f, 0.25f), kUp));  // zero length: plain blend

    // Turns by at most 45 degrees and changes length by at most 1, so length 1 grows to 2 on its
    // way to 3.
    Vec3 turned = RotateTowards(kForward, kRight * 3.0f, 45, 1);
    EXPECT_TRUE(Near(turned, Vec3(half, 0, half) * 2.0f));
}

TEST(NonFinite, InfinityAndNaNFlowThroughWithoutTraps) {
    EXPECT_TRUE(std::isnan(kNaN));  // would be folded away under fast-math
    EXPECT_TRUE(std::isinf(kInf));
    EXPECT_EQ(Lerp(0, kInf, 0.5f), kInf);
    EXPECT_TRUE(std::isnan(Clamp01(kNaN)));
    EXPECT_TRUE(std::isnan(Round(kNaN)));
    EXPECT_EQ(Round(-kInf), -kInf);
    EXPECT_EQ(RoundToInt(kNaN), 0);
    // Converting an out-of-range float to int is undefined in C++, so the limits are returned
    // instead, and NaN gives 0.
    EXPECT_EQ(RoundToInt(kInf), std::numeric_limits<int>::max());
    EXPECT_EQ(RoundToInt(-1e20f), std::numeric_limits<int>::min());
    EXPECT_EQ(RoundTo(kInf, 2), kInf);
    EXPECT_EQ(Distance(Vec3(0.0f), Vec3(kInf, 0, 0)), kInf);
    EXPECT_FALSE(Approximately(kNaN, kNaN));
    // Infinity minus infinity is NaN, so equal infinities cannot be recognised by their
    // difference.
    EXPECT_TRUE(Approximately(kInf, kInf));
    // Nothing here may crash; the results only need to exist.
    (void)Angle(Vec3(kNaN), kUp);
    (void)EulerAngles(Quat(kNaN, 0, 0, 0));
    (void)LookRotation(Vec3(kInf, 0, 0));
    (void)SlerpVectors(Vec3(kNaN), kUp, 0.5f);
}

TEST(Approximately, ToleratesRoundingButNotRealDifferences) {
    EXPECT_TRUE(Approximately(0.1f + 0.2f, 0.3f));
    // 0.0625 is one float step at a million, so the tolerance has to grow with the values
    // compared.
    EXPECT_TRUE(Approximately(1e6f, 1e6f + 0.0625f));
    EXPECT_TRUE(Approximately(0.0f, -0.0f));
    EXPECT_FALSE(Approximately(1.0f, 1.001f));
    EXPECT_FALSE(Approximately(0.0f, 1e-3f));
}
