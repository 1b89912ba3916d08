#include "engine/core/Random.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>

namespace eng::Random {
namespace {

// The standard fixes mt19937's sequence, so draws match everywhere; the
// mapping to ranges is our own because the standard distributions differ
// between libraries.
struct Source {
    std::mt19937 engine;
    bool seeded = false;
};

Source& source() {
    static Source s;
    return s;
}

std::uint32_t ClockSeed() {
    auto ticks = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    // Fold the high bits in, so runs started within the same second still differ.
    return static_cast<std::uint32_t>(ticks ^ (ticks >> 32));
}

std::mt19937& Engine() {
    Source& s = source();
    if (!s.seeded) {
        s.engine.seed(ClockSeed());
        s.seeded = true;
    }
    return s.engine;
}

// A uniform whole number in [0, count), count >= 1, without modulo bias.
std::uint64_t Below(std::uint64_t count) {
    constexpr std::uint64_t kDraws = std::uint64_t{1} << 32;
    std::uint64_t limit = kDraws - kDraws % count;  // largest multiple of count that fits
    std::uint64_t draw;
    do {
        draw = Bits();
    } while (draw >= limit);
    return draw % count;
}

float SignedUnit() { return Range(-1.0f, 1.0f); }

}  // namespace

void Seed(std::uint32_t seed) {
    source().engine.seed(seed);
    source().seeded = true;
}

std::uint32_t Bits() { return static_cast<std::uint32_t>(Engine()()); }

float Value() {
    constexpr double kLargestDraw = 4294967295.0;
    return static_cast<float>(Bits() / kLargestDraw);
}

float Range(float a, float b) {
    double value = a + (static_cast<double>(b) - a) * Value();
    // The float rounding of the result must not step outside the bounds.
    return std::clamp(static_cast<float>(value), std::min(a, b), std::max(a, b));
}

int Range(int a, int b) {
    if (a == b) return a;
    std::int64_t span = static_cast<std::int64_t>(b) - a;
    auto step = static_cast<std::int64_t>(Below(static_cast<std::uint64_t>(span < 0 ? -span : span)));
    // From a toward b, never reaching b: [a, b) upward, (b, a] downward.
    return static_cast<int>(span > 0 ? a + step : a - step);
}

Vec2 InsideUnitCircle() {
    while (true) {
        // One draw per statement: argument order is unspecified, and the
        // sequence must be the same with every compiler.
        float x = SignedUnit();
        float y = SignedUnit();
        Vec2 p(x, y);
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

Vec3 InsideUnitSphere() {
    while (true) {
        float x = SignedUnit();
        float y = SignedUnit();
        float z = SignedUnit();
        Vec3 p(x, y, z);
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

Vec3 OnUnitSphere() {
    // Points inside the ball, pushed out to its surface; ones too near the
    // centre are redrawn, as their direction would be all rounding.
    constexpr float kShortest = 1e-4f;
    while (true) {
        Vec3 p = InsideUnitSphere();
        float length = std::sqrt(glm::dot(p, p));
        if (length > kShortest) return p / length;
    }
}

}  // namespace eng::Random
