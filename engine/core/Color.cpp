/*
 * Blends colours and converts them between RGB and HSV, carrying alpha through unchanged in the
 * conversions. Both directions measure hue in sixths of a turn, so the sectors of HSVToRGB undo
 * the branches of RGBToHSV.
 */
#include "engine/core/Color.h"

#include "engine/core/Maths.h"

#include <algorithm>
#include <cmath>

namespace eng::math {

Color Lerp(const Color& from, const Color& to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }

Color LerpUnclamped(const Color& from, const Color& to, float t) { return from + (to - from) * t; }

Hsv RGBToHSV(const Color& color) {
    float max = std::max({color.r, color.g, color.b});
    float min = std::min({color.r, color.g, color.b});
    float range = max - min;
    Hsv hsv{0.0f, 0.0f, max, color.a};
    // Greys have no hue, and this return also keeps both divisions below from dividing by 0.
    if (max <= 0.0f || range <= 0.0f) return hsv;
    hsv.s = range / max;
    // Hue in sixths of a turn, measured from the strongest channel.
    float sixths;
    if (max == color.r) {
        sixths = (color.g - color.b) / range;
    } else if (max == color.g) {
        sixths = 2.0f + (color.b - color.r) / range;
    } else {
        sixths = 4.0f + (color.r - color.g) / range;
    }
    // Reds that lean to blue come out negative and wrap: (1, 0, 0.5) gives -0.5 sixths, which
    // becomes a hue of about 0.917.
    hsv.h = Repeat(sixths / 6.0f, 1.0f);
    return hsv;
}

Color HSVToRGB(const Hsv& hsv) {
    float sixths = Repeat(hsv.h, 1.0f) * 6.0f;
    if (std::isnan(sixths)) sixths = 0.0f;  // keeps the sector cast defined
    int sector = static_cast<int>(std::floor(sixths)) % 6;
    float within = sixths - std::floor(sixths);
    float v = hsv.v;
    // p is the weakest channel, q falls across the sector and t rises. Hue 0.5 at full saturation
    // and value is sector 3 with within 0, giving (0, 1, 1).
    float p = v * (1.0f - hsv.s);
    float q = v * (1.0f - hsv.s * within);
    float t = v * (1.0f - hsv.s * (1.0f - within));
    switch (sector) {
        case 0: return {v, t, p, hsv.a};
        case 1: return {q, v, p, hsv.a};
        case 2: return {p, v, t, hsv.a};
        case 3: return {p, q, v, hsv.a};
        case 4: return {t, p, v, hsv.a};
        default: return {v, p, q, hsv.a};
    }
}

}  // namespace eng::math
