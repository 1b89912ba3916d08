#include "engine/core/Random.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace eng::Random {
namespace {

// The standard fixes mt19937's sequence, so draws match everywhere; the
// mapping to ranges is our own because the standard distributions differ
// between libraries.
struct Source {
    std::mt19937 engine;
    bool seeded = false;
    // What the engine was seeded with, and the streams made since, by name.
    std::uint32_t seed = 0;
    std::map<std::string, std::uint32_t, std::less<>> streamsMade;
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

Source& SeededSource() {
    Source& s = source();
    if (!s.seeded) {
        s.seed = ClockSeed();
        s.engine.seed(s.seed);
        s.seeded = true;
    }
    return s;
}

std::mt19937& Engine() { return SeededSource().engine; }

// A uniform whole number in [0, count), count >= 1, without modulo bias.
template <typename DrawBits>
std::uint64_t Below(std::uint64_t count, DrawBits draw32) {
    constexpr std::uint64_t kDraws = std::uint64_t{1} << 32;
    std::uint64_t limit = kDraws - kDraws % count;  // largest multiple of count that fits
    std::uint64_t draw;
    do {
        draw = draw32();
    } while (draw >= limit);
    return draw % count;
}

template <typename DrawBits>
int RangeOf(int a, int b, DrawBits draw32) {
    if (a == b) return a;
    std::int64_t span = static_cast<std::int64_t>(b) - a;
    auto step = static_cast<std::int64_t>(Below(static_cast<std::uint64_t>(span < 0 ? -span : span), draw32));
    // From a toward b, never reaching b: [a, b) upward, (b, a] downward.
    return static_cast<int>(span > 0 ? a + step : a - step);
}

// The float draws, on the shared source or a stream alike.
template <typename DrawBits>
float ValueOf(DrawBits draw32) {
    constexpr double kLargestDraw = 4294967295.0;
    return static_cast<float>(draw32() / kLargestDraw);
}

template <typename DrawBits>
float RangeOf(float a, float b, DrawBits draw32) {
    double value = a + (static_cast<double>(b) - a) * ValueOf(draw32);
    // The float rounding of the result must not step outside the bounds.
    return std::clamp(static_cast<float>(value), std::min(a, b), std::max(a, b));
}

template <typename DrawBits>
Vec2 InsideUnitCircleOf(DrawBits draw32) {
    while (true) {
        // One draw per statement: argument order is unspecified, and the
        // sequence must be the same with every compiler.
        float x = RangeOf(-1.0f, 1.0f, draw32);
        float y = RangeOf(-1.0f, 1.0f, draw32);
        Vec2 p(x, y);
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

template <typename DrawBits>
Vec3 InsideUnitSphereOf(DrawBits draw32) {
    while (true) {
        float x = RangeOf(-1.0f, 1.0f, draw32);
        float y = RangeOf(-1.0f, 1.0f, draw32);
        float z = RangeOf(-1.0f, 1.0f, draw32);
        Vec3 p(x, y, z);
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

template <typename DrawBits>
Vec3 OnUnitSphereOf(DrawBits draw32) {
    // Points inside the ball, pushed out to its surface; ones too near the
    // centre are redrawn, as their direction would be all rounding.
    constexpr float kShortest = 1e-4f;
    while (true) {
        Vec3 p = InsideUnitSphereOf(draw32);
        float length = std::sqrt(glm::dot(p, p));
        if (length > kShortest) return p / length;
    }
}

auto SharedBits() {
    return [] { return static_cast<std::uint32_t>(Engine()()); };
}

}  // namespace

void Seed(std::uint32_t seed) {
    Source& s = source();
    s.engine.seed(seed);
    s.seeded = true;
    s.seed = seed;
    s.streamsMade.clear();
}

std::uint32_t Bits() { return SharedBits()(); }
float Value() { return ValueOf(SharedBits()); }
float Range(float a, float b) { return RangeOf(a, b, SharedBits()); }
int Range(int a, int b) { return RangeOf(a, b, SharedBits()); }
Vec2 InsideUnitCircle() { return InsideUnitCircleOf(SharedBits()); }
Vec3 InsideUnitSphere() { return InsideUnitSphereOf(SharedBits()); }
Vec3 OnUnitSphere() { return OnUnitSphereOf(SharedBits()); }

Stream::Stream(std::string_view name) {
    Source& s = SeededSource();
    auto made = s.streamsMade.find(name);
    if (made == s.streamsMade.end()) made = s.streamsMade.emplace(std::string(name), 0).first;
    std::vector<std::uint32_t> key{s.seed, made->second++};
    for (char c : name) key.push_back(static_cast<unsigned char>(c));
    std::seed_seq sequence(key.begin(), key.end());
    engine_.seed(sequence);
}

std::uint32_t Stream::Bits() { return static_cast<std::uint32_t>(engine_()); }

namespace {
auto StreamBits(Stream& stream) {
    return [&stream] { return stream.Bits(); };
}
}  // namespace

float Stream::Value() { return ValueOf(StreamBits(*this)); }
float Stream::Range(float a, float b) { return RangeOf(a, b, StreamBits(*this)); }
int Stream::Range(int a, int b) { return RangeOf(a, b, StreamBits(*this)); }
Vec2 Stream::InsideUnitCircle() { return InsideUnitCircleOf(StreamBits(*this)); }
Vec3 Stream::OnUnitSphere() { return OnUnitSphereOf(StreamBits(*this)); }

}  // namespace eng::Random
