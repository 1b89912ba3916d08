#pragma once
// The engine-wide random source. It is seeded from the clock when first used,
// so every run differs, unless Seed was called first (tests, the test driver).
// The same seed gives the same draws on every machine and standard library.
// Not thread-safe: draw from the game thread only.
#include "engine/core/MathTypes.h"

#include <cstdint>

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

}  // namespace eng::Random
