// Snapping points to the mesh and planning paths over it.
#include "engine/navigation/detail/MeshData.h"
#include "engine/navigation/detail/NavCore.h"

#include <DetourNavMeshQuery.h>

namespace eng::nav {
namespace {

constexpr int kMaxPathPolygons = 1024;
constexpr int kMaxCorners = 256;

}  // namespace

// A polygon passes when it shares at least one flag bit with the mask. Only the low 16 bits count,
// so -1 admits every polygon that has a flag, and 0 admits none.
void ApplyAreaMask(dtQueryFilter& filter, int areaMask) {
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffff));
    filter.setExcludeFlags(0);
}

// Leaves `out` untouched on failure, which covers both an unbaked world and a point with no
// admitted polygon within `reach`.
bool NavCore::Snap(Vec3 point, float reach, int areaMask, MeshPoint& out) const {
    if (!mesh_) return false;
    dtQueryFilter filter;
    ApplyAreaMask(filter, areaMask);
    const float halfExtents[3] = {reach, reach, reach};
    dtPolyRef poly = 0;
    float nearest[3];
    // Detour reports success even when the box holds no polygon and then leaves the reference at
    // 0, so both checks are needed.
    if (dtStatusFailed(query()->findNearestPoly(&point.x, halfExtents, &filter, &poly, nearest)) || poly == 0)
        return false;
    const Vec3 snapped(nearest[0], nearest[1], nearest[2]);
    // The search box reaches farther into its corners than the snap distance.
    if (math::Distance(snapped, point) > reach) return false;
    out = {poly, snapped};
    return true;
}

bool NavCore::Corridor(const MeshPoint& from, MeshPoint& to, int areaMask, std::vector<PolyRef>& polys,
                       bool& partial) const {
    dtQueryFilter filter;
    ApplyAreaMask(filter, areaMask);
    polys.resize(kMaxPathPolygons);
    int count = 0;
    // When the goal can't be reached, findPath still succeeds with a corridor to the polygon
    // nearest to it. The last polygon therefore tells a whole path from a partial one.
    const dtStatus status = query()->findPath(from.poly, to.poly, &from.position.x, &to.position.x, &filter,
                                              polys.data(), &count, kMaxPathPolygons);
    polys.resize(static_cast<size_t>(std::max(count, 0)));
    if (dtStatusFailed(status) || polys.empty()) return false;
    partial = polys.back() != to.poly;
    if (partial) {
        float closest[3];
        // The old goal lies off the corridor, so it is pulled onto the last polygon for callers
        // that go on to use `to` with `polys`.
        query()->closestPointOnPoly(polys.back(), &to.position.x, closest, nullptr);
        to = {polys.back(), Vec3(closest[0], closest[1], closest[2])};
    }
    return true;
}

// Pulls the corridor tight into corner points, the start and end included. `out` is replaced only
// on success.
bool NavCore::Corners(const MeshPoint& from, const MeshPoint& to, const std::vector<PolyRef>& polys,
                      std::vector<Vec3>& out) const {
    std::vector<float> points(kMaxCorners * 3);
    int count = 0;
    const dtStatus status =
        query()->findStraightPath(&from.position.x, &to.position.x, polys.data(), static_cast<int>(polys.size()),
                                  points.data(), nullptr, nullptr, &count, kMaxCorners);
    if (dtStatusFailed(status) || count == 0) return false;
    out.clear();
    for (int i = 0; i < count; ++i) out.emplace_back(points[i * 3], points[i * 3 + 1], points[i * 3 + 2]);
    return true;
}

bool NavCore::Plan(Vec3 from, Vec3 to, int areaMask, NavPath& out) const {
    out.Clear();
    MeshPoint start, goal;
    if (!Snap(from, kDestinationSnap, areaMask, start) || !Snap(to, kDestinationSnap, areaMask, goal)) return false;
    std::vector<PolyRef> polys;
    bool partial = false;
    // Corridor must run first: it fills `polys` and may move `goal`, and Corners has to end at the
    // moved point.
    if (!Corridor(start, goal, areaMask, polys, partial) || !Corners(start, goal, polys, out.corners)) return false;
    out.status = partial ? NavPathStatus::Partial : NavPathStatus::Complete;
    return true;
}

}  // namespace eng::nav
