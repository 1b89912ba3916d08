#include "level/runtime/TeamPlacement.h"

#include "engine/core/Random.h"
#include "engine/navigation/NavMesh.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game::team_placement {

namespace {

constexpr int kDraws = 24;
/// How far a spot may lie from the walkable surface, up or down or to the side.
constexpr float kGroundReach = 0.5f;
constexpr float kOnGround = 0.15f;  // metres sideways between the spot and the surface found for it

float Flat(Vec3 a, Vec3 b) { return glm::length(Vec2(a.x - b.x, a.z - b.z)); }

float Room(Vec3 spot, Vec3 anchor, const std::vector<Vec3>& taken) {
    float room = Flat(spot, anchor);
    for (const Vec3& other : taken) room = std::min(room, Flat(spot, other));
    return room;
}

// A point of the square round the anchor outside the anchor's own room: a
// random direction, and a distance between the room and the square's edge.
Vec3 Draw(Vec3 anchor, float scatter) {
    float angle = Random::Range(0.0f, 2 * math::kPi);
    Vec2 direction(std::cos(angle), std::sin(angle));
    float toEdge = scatter / std::max(std::abs(direction.x), std::abs(direction.y));
    float nearest = std::min(kMemberSpacing, toEdge);
    float distance = Random::Range(nearest, toEdge);
    return anchor + Vec3(direction.x, 0, direction.y) * distance;
}

// On the mesh and reached from the anchor without crossing an edge. Without a
// baked mesh every spot counts as ground.
bool Walkable(Vec3 anchor, Vec3 spot) {
    if (!NavMesh::IsBaked()) return true;
    NavMeshHit from, to, edge;
    if (!NavMesh::SamplePosition(anchor, kGroundReach, from)) return true;  // the anchor itself is off the mesh
    if (!NavMesh::SamplePosition(spot, kGroundReach, to) || Flat(to.position, spot) > kOnGround) return false;
    return !NavMesh::Raycast(from.position, to.position, edge);
}

}  // namespace

Vec3 SpotBeside(Vec3 anchor, float scatter, const std::vector<Vec3>& taken) {
    Vec3 roomiest{0};
    float bestRoom = -1;
    Vec3 drawn = anchor;
    for (int i = 0; i < kDraws; ++i) {
        drawn = Draw(anchor, scatter);
        if (!Walkable(anchor, drawn)) continue;
        float room = Room(drawn, anchor, taken);
        if (room >= kMemberSpacing) return drawn;
        if (room > bestRoom) {
            bestRoom = room;
            roomiest = drawn;
        }
    }
    return bestRoom >= 0 ? roomiest : drawn;
}

}  // namespace game::team_placement
