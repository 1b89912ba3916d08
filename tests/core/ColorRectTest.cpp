/*
 * Checks colour blending, RGB to HSV conversion and rectangle edge rules against small tables of
 * worked values. Colours may lie outside 0 to 1 and must survive storage and conversion, while
 * blend factors are clamped. Rectangles are half-open, and a negative size describes the same area
 * from the opposite corner.
 */
#include "engine/core/Color.h"
#include "engine/core/Rect.h"

#include <gtest/gtest.h>

using namespace eng;
using namespace eng::math;

TEST(Color, KeepsUnclampedValuesExactlyAndBlendsAlpha) {
    Color hdr{2.5f, -0.5f, 0.1f, 0.3f};
    EXPECT_EQ(hdr.r, 2.5f);
    EXPECT_EQ(hdr.g, -0.5f);
    EXPECT_EQ(hdr.b, 0.1f);
    EXPECT_EQ(hdr.a, 0.3f);
    EXPECT_EQ(Color::FromVec4(hdr.ToVec4()), hdr);
    // Leaving out alpha gives an opaque colour.
    EXPECT_EQ((Color{0, 0, 0}).a, 1.0f);

    EXPECT_EQ(Lerp(Color::Clear(), Color{1, 2, 3, 1}, 0.25f), (Color{0.25f, 0.5f, 0.75f, 0.25f}));
    EXPECT_EQ(Lerp(Color::Clear(), Color::White(), 4.0f), Color::White());
    EXPECT_EQ(Lerp(Color::Clear(), Color::White(), -4.0f), Color::Clear());
}

TEST(Color, HsvRoundTripKeepsAlphaAndValuesAboveOne) {
    struct Case {
        Color rgb;
        Hsv hsv;
    };
    // Hue is a fraction of a turn, so magenta at 300 degrees is 5/6. Value is the largest channel
    // and saturation is (max - min) / max: {2, 1, 1} gives value 2 and saturation 0.5.
    const Case cases[] = {
        {{1, 0, 0, 0.5f}, {0, 1, 1, 0.5f}},
        {{0, 1, 0, 1}, {1.0f / 3, 1, 1, 1}},
        {{0, 0, 1, 0}, {2.0f / 3, 1, 1, 0}},
        {{1, 0, 1, 1}, {5.0f / 6, 1, 1, 1}},
        {{2, 1, 1, 0.7f}, {0, 0.5f, 2, 0.7f}},       // HDR: value above 1
        {{4, 4, 0, 1}, {1.0f / 6, 1, 4, 1}},
        {{0.5f, 0.5f, 0.5f, 0.2f}, {0, 0, 0.5f, 0.2f}},  // grey has no hue or saturation
        {{0, 0, 0, 1}, {0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        Hsv hsv = RGBToHSV(c.rgb);
        EXPECT_NEAR(hsv.h, c.hsv.h, 1e-6f) << c.rgb.r << " " << c.rgb.g << " " << c.rgb.b;
        EXPECT_NEAR(hsv.s, c.hsv.s, 1e-6f);
        EXPECT_NEAR(hsv.v, c.hsv.v, 1e-6f);
        EXPECT_EQ(hsv.a, c.rgb.a);
        // Converts the computed HSV back, not the table's, so errors of both directions add up and
        // the tolerance is wider.
        Color back = HSVToRGB(hsv);
        EXPECT_NEAR(back.r, c.rgb.r, 1e-5f);
        EXPECT_NEAR(back.g, c.rgb.g, 1e-5f);
        EXPECT_NEAR(back.b, c.rgb.b, 1e-5f);
        EXPECT_EQ(back.a, c.rgb.a);
    }
    EXPECT_NEAR(HSVToRGB({1.25f, 1, 1, 1}).g, 1.0f, 1e-6f);  // hue wraps: a quarter past red is yellow-green
}

TEST(Rect, ContainsOnlyItsLeftAndBottomEdges) {
    struct Case {
        Vec2 point;
        bool inside;
    };
    const Case cases[] = {
        {{10, 20}, true},    {{25, 40}, true},    {{39.99f, 59.99f}, true}, {{40, 30}, false},
        {{20, 60}, false},   {{40, 60}, false},   {{9.99f, 30}, false},     {{25, 19.99f}, false},
        {{10, 59.99f}, true},
    };
    // Covers x from 10 up to but not including 40, and y from 20 up to but not including 60.
    const Rect rect{10, 20, 30, 40};
    const Rect flipped{40, 60, -30, -40};  // same area given from the other corner
    for (const Case& c : cases) {
        EXPECT_EQ(rect.Contains(c.point), c.inside) << c.point.x << " " << c.point.y;
        EXPECT_EQ(flipped.Contains(c.point), c.inside) << c.point.x << " " << c.point.y;
    }
    // With no width or height the included and excluded edges coincide, so even its own corner is
    // outside.
    EXPECT_FALSE((Rect{0, 0, 0, 0}).Contains({0, 0}));
    EXPECT_EQ(rect.XMax(), 40.0f);
    EXPECT_EQ(rect.YMax(), 60.0f);
    EXPECT_EQ(rect.Center(), Vec2(25, 40));
    EXPECT_EQ(Rect::MinMax(10, 20, 40, 60), rect);
    // The other rectangle starts at (35, 55), so the two share a 5 by 5 corner.
    EXPECT_TRUE(rect.Overlaps({35, 55, 10, 10}));
    EXPECT_FALSE(rect.Overlaps({40, 20, 10, 10}));  // sharing an edge is not overlapping
}
