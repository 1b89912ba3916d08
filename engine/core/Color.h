#pragma once
// Colours: four unclamped floats, so HDR values above 1 and exact written
// values read back unchanged.
#include "engine/core/MathTypes.h"

namespace eng {

struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    friend bool operator==(const Color&, const Color&) = default;

    Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }

    Vec4 ToVec4() const { return {r, g, b, a}; }
    static Color FromVec4(const Vec4& v) { return {v.x, v.y, v.z, v.w}; }

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

/// Hue, saturation and value with the colour's alpha. Hue is a fraction of a
/// turn in [0, 1); value is the largest channel and may exceed 1.
struct Hsv {
    float h = 0;
    float s = 0;
    float v = 0;
    float a = 1;
};

namespace math {

/// Blends every channel, alpha included; t is clamped to 0..1.
Color Lerp(const Color& from, const Color& to, float t);
Color LerpUnclamped(const Color& from, const Color& to, float t);

Hsv RGBToHSV(const Color& color);
/// Values above 1 are kept (no clamping), so an HDR colour survives the round trip.
Color HSVToRGB(const Hsv& hsv);

}  // namespace math
}  // namespace eng
