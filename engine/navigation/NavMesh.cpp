// The public face of the navigation mesh: checks what comes in, then asks the
// navigation world.
#include "engine/navigation/NavMesh.h"

#include "engine/core/Log.h"
#include "engine/navigation/detail/MeshData.h"
#include "engine/navigation/detail/NavCore.h"

#include <DetourNavMeshQuery.h>

#include <cfloat>

namespace eng {
namespace {

using nav::MeshPoint;
using nav::NavCore;

/// How far FindClosestEdge looks for an edge (m).
constexpr float kEdgeSearchRadius = 100;
// A ray that crosses more polygons than this fills the visited list, but Detour still follows it
// to its end.
constexpr int kMaxRaycastPolygons = 256;

// True means the caller must give up. The second point defaults to zero so that queries with one
// point pass its test; the log then shows it as (0, 0, 0).
bool Refused(const char* query, Vec3 a, Vec3 b = Vec3(0)) {
    if (nav::IsFinite(a) && nav::IsFinite(b)) return false;
    Log::Error("Navigation: {} refused a point that is not a number: ({}, {}, {}) / ({}, {}, {})", query, a.x, a.y, a.z,
               b.x, b.y, b.z);
    return true;
}

/// The soup without triangles that have a non-finite corner, or a trailing part.
std::vector<Vec3> UsableTriangles(const std::vector<Vec3>& triangles) {
    // With 8 points, 8 % 3 = 2 are reported, and the loop below ends after two triangles because 6
    // + 2 < 8 is false.
    if (triangles.size() % 3 != 0)
        Log::Error("Navigation: {} points do not make whole triangles; the last {} are left out", triangles.size(),
                   triangles.size() % 3);
    std::vector<Vec3> usable;
    usable.reserve(triangles.size());
    size_t dropped = 0;
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        if (nav::IsFinite(triangles[i]) && nav::IsFinite(triangles[i + 1]) && nav::IsFinite(triangles[i + 2])) {
            usable.insert(usable.end(), {triangles[i], triangles[i + 1], triangles[i + 2]});
        } else {
            ++dropped;
        }
    }
    if (dropped) Log::Error("Navigation: {} triangles with a corner that is not a number are left out", dropped);
    return usable;
}

// Phrased as conditions that must hold, so a NaN in a compared field fails too. One bad field
// makes Bake use the defaults for the whole set, not just for that field.
bool Sane(const BakeSettings& s) {
    const bool sane = s.cellSize > 0 && s.cellHeight > 0 && s.agentHeight > 0 && s.agentRadius >= 0 &&
                      s.agentClimb >= 0 && s.tileCells >= 8 && s.tileCells <= 240 && s.maxObstacles > 0;
    if (!sane) Log::Error("Navigation: bake settings out of range; the defaults are used");
    return sane;
}

}  // namespace

// Input is repaired rather than rejected: bad triangles are dropped and bad settings replaced
// before the core sees them. An empty result is logged as information, since a level may have
// nothing to walk on.
bool NavMesh::Bake(const std::vector<Vec3>& triangles, const BakeSettings& settings) {
    const bool baked = NavCore::Get().Bake(UsableTriangles(triangles), Sane(settings) ? settings : BakeSettings{});
    if (!baked) Log::Info("Navigation: nothing walkable to bake");
    return baked;
}

void NavMesh::Clear() { NavCore::Get().Clear(); }

bool NavMesh::IsBaked() { return NavCore::Get().baked(); }

// The result is cleared before the check, so a refused call leaves an empty, Invalid path and not
// the caller's previous one. LiftStaleHoles comes before the search, as in the other queries here,
// so that the search runs on the mesh it leaves behind.
bool NavMesh::CalculatePath(Vec3 from, Vec3 to, int areaMask, NavPath& out) {
    out.Clear();
    if (Refused("a path", from, to)) return false;
    NavCore& core = NavCore::Get();
    core.LiftStaleHoles();
    return core.Plan(from, to, areaMask, out);
}

bool NavMesh::SamplePosition(Vec3 point, float maxDistance, NavMeshHit& hit, int areaMask) {
    hit = {};
    // Written as a negation so that a NaN distance is refused along with zero and negative ones.
    if (Refused("a position sample", point) || !(maxDistance > 0)) return false;
    NavCore& core = NavCore::Get();
    core.LiftStaleHoles();
    MeshPoint at;
    if (!core.Snap(point, maxDistance, areaMask, at)) return false;
    // The normal is plain up, not the slope of the surface. The distance runs from the point asked
    // for to the snapped one.
    hit = {true, at.position, math::kUp, math::Distance(point, at.position)};
    return true;
}

bool NavMesh::Raycast(Vec3 from, Vec3 to, NavMeshHit& hit, int areaMask) {
    hit = {};
    if (Refused("a ray", from, to)) return false;
    NavCore& core = NavCore::Get();
    core.LiftStaleHoles();
    MeshPoint start;
    if (!core.Snap(from, nav::kPlacementSnap, areaMask, start)) return false;
    dtQueryFilter filter;
    nav::ApplyAreaMask(filter, areaMask);
    float t = 0, normal[3] = {0, 0, 0};
    dtPolyRef visited[kMaxRaycastPolygons];
    int visitedCount = 0;
    // Detour casts along the ground plane, so the end takes the start's height and the height of
    // `to` has no influence.
    const Vec3 end(to.x, start.position.y, to.z);
    if (dtStatusFailed(core.query()->raycast(start.poly, &start.position.x, &end.x, &filter, &t, normal, visited,
                                             &visitedCount, kMaxRaycastPolygons)))
        return false;
    // Detour leaves t at a huge value when the ray reaches its end. With start x = 2, end x = 10
    // and t = 0.25, the ray stops at x = 4, a distance of 2 from the snapped start.
    const bool blocked = t <= 1;
    const Vec3 stop = blocked ? start.position + (end - start.position) * t : end;
    hit = {blocked, stop, blocked ? Vec3(normal[0], normal[1], normal[2]) : Vec3(0),
           math::Distance(start.position, stop)};
    return blocked;
}

bool NavMesh::FindClosestEdge(Vec3 point, NavMeshHit& hit, int areaMask) {
    hit = {};
    if (Refused("an edge search", point)) return false;
    NavCore& core = NavCore::Get();
    core.LiftStaleHoles();
    MeshPoint at;
    if (!core.Snap(point, nav::kPlacementSnap, areaMask, at)) return false;
    dtQueryFilter filter;
    nav::ApplyAreaMask(filter, areaMask);
    float distance = 0, position[3], normal[3];
    // The search starts at the snapped point, so the distance is measured from there and not from
    // the point passed in.
    if (dtStatusFailed(core.query()->findDistanceToWall(at.poly, &at.position.x, kEdgeSearchRadius, &filter, &distance,
                                                        position, normal)))
        return false;
    hit = {true, Vec3(position[0], position[1], position[2]), Vec3(normal[0], normal[1], normal[2]), distance};
    return true;
}

}  // namespace eng
