/*
 * Checks curve evaluation at, between and beyond keys, including curves with one key or none. Each
 * key holds time, value, arriving tangent and leaving tangent, and the tangents are slopes per
 * second. Keys may be given in any order, because the curve sorts them by time.
 */
#include "engine/core/Curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using eng::Curve;

TEST(Curve, HoldsTheEndValuesBeyondItsKeys) {
    Curve line = Curve::Linear(0, 0, 2, 10);
    struct Case {
        float time, value;
    };
    const Case cases[] = {{-5, 0}, {0, 0}, {0.5f, 2.5f}, {1, 5}, {2, 10}, {30, 10}};
    for (const Case& c : cases) EXPECT_NEAR(line.Evaluate(c.time), c.value, 1e-5f) << c.time;

    Curve flat = Curve::Constant(0, 1, 0.7f);
    for (float t : {-1.0f, 0.3f, 9.0f}) EXPECT_FLOAT_EQ(flat.Evaluate(t), 0.7f);
    // No keys evaluate to 0, and a single key gives its value at other times too.
    EXPECT_EQ(Curve().Evaluate(1), 0.0f);
    EXPECT_EQ(Curve({{3, 4, 0, 0}}).Evaluate(-10), 4.0f);
    EXPECT_TRUE(std::isnan(line.Evaluate(std::numeric_limits<float>::quiet_NaN())));
}

TEST(Curve, EvaluatesHermiteSegmentsWithTangentsPerSecond) {
    Curve ease({{0, 0, 0, 0}, {1, 1, 0, 0}});
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.25f), 0.15625f);  // flat tangents: 3s² - 2s³
    // A slope of 2 per second over a 2 s segment is a straight line.
    Curve sloped({{0, 0, 2, 2}, {2, 4, 2, 2}});
    // The slope must be scaled by the 2 s segment length. Using it unscaled would give 0.8125 here
    // instead of 1.
    EXPECT_FLOAT_EQ(sloped.Evaluate(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(sloped.Evaluate(1.5f), 3.0f);
    // An infinite leaving tangent is a step.
    Curve step({{0, 1, 0, std::numeric_limits<float>::infinity()}, {1, 5, 0, 0}});
    EXPECT_EQ(step.Evaluate(0.99f), 1.0f);
}

TEST(Curve, KeysAreKeptInTimeOrder) {
    Curve curve({{2, 20, 0, 0}, {0, 0, 0, 0}});
    curve.AddKey({1, 10, 0, 0});
    ASSERT_EQ(curve.Keys().size(), 3u);
    EXPECT_EQ(curve.Keys()[0].time, 0.0f);
    EXPECT_EQ(curve.Keys()[1].time, 1.0f);
    EXPECT_EQ(curve.Keys()[2].time, 2.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 10.0f);
    // Halfway between 10 and 20 with flat tangents, so a wrongly placed middle key would change
    // the result.
    EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 15.0f);
}
