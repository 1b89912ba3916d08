#pragma once
// The engine-wide random source. It is seeded from the clock when first used,
// so every run differs, unless Seed was called first (tests, the test driver).
// The same seed gives the same draws on every machine and standard library.
// Not thread-safe: draw from the game thread only.
#include "engine/core/MathTypes.h"

#include <cstdint>
#include <random>
#include <string_view>

namespace eng::Random {

void Seed(std::uint32_t seed);

/// 32 random bits.
std::uint32_t Bits();
/// A float in [0, 1], both ends included.
float Value();
/// A float between a and b, both ends included; a > b is fine.
float Range(float a, float b);
/// An int in [a, b) — the top is excluded. Equal bounds give a; for b < a the
/// draw comes from (b, a].
int Range(int a, int b);

Vec2 InsideUnitCircle();
Vec3 InsideUnitSphere();
/// A uniformly spread unit vector.
Vec3 OnUnitSphere();

/// A private sequence of draws, for a feature whose randomness must not move
/// the shared draws that a seeded run replays (a playlist's order drawn at a
/// scene's start would shift every draw of the level after it). It is seeded
/// from the shared seed, its name and how many streams of that name were made
/// since, without drawing from the shared source: a seeded run repeats it,
/// and each new stream of one name still draws differently from the last.
class Stream {
public:
    explicit Stream(std::string_view name);
    std::uint32_t Bits();
    /// As the shared draws of the same names.
    float Value();
    float Range(float a, float b);
    int Range(int a, int b);
    Vec2 InsideUnitCircle();
    Vec3 OnUnitSphere();

private:
    std::mt19937 engine_;
};

}  // namespace eng::Random
