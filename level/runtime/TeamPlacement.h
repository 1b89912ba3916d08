#pragma once
// Where a team member is put down beside another at a level's start, so that
// no two members stand inside each other or in a wall.
#include "engine/core/Maths.h"
#include "level/common/Game.h"

#include <vector>

namespace game::team_placement {

/// Room between two members' centres: their capsules (0.35 m each) and a
/// hand's breadth between them.
constexpr float kMemberSpacing = 0.9f;

/// A spot within `scatter` metres of `anchor` along x and z (y kept), at least
/// kMemberSpacing from the anchor and from every spot in `taken`, on walkable
/// ground that a member can walk to from the anchor. A random one of those; when
/// none of the draws has the room, the roomiest walkable one drawn, and when the
/// ground round the anchor is not walkable at all, the last one drawn.
Vec3 SpotBeside(Vec3 anchor, float scatter, const std::vector<Vec3>& taken);

}  // namespace game::team_placement
