#pragma once
// The light baked into the level, as moving things see it: a grid over the
// floors of the static level geometry that holds the baked vertex colour at
// each floor height. A character takes the light of the floor under its
// feet, so it darkens in a shadowed corner and warms under a work lamp.
#include "engine/core/Maths.h"

#include <optional>

namespace eng::BakedLight {

/// Gathers the floors of every static, baked mesh renderer (after a scene load).
void Build();
void Clear();
/// The linear baked light of the highest floor at or a little above a point
/// (within half a metre), or nothing where no baked floor lies below.
std::optional<Vec3> SampleBelow(const Vec3& position);
/// Cells holding light (tests, statistics).
int CellCount();

}  // namespace eng::BakedLight
