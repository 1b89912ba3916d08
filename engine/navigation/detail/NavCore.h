#pragma once
// The navigation state behind the public classes: the baked mesh with its
// tile cache and query object, the crowd that moves the agents, and the
// agents and obstacles in play. Library types stay forward-declared here.
#include "engine/core/Maths.h"
#include "engine/navigation/BakeSettings.h"
#include "engine/navigation/NavPath.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

class dtNavMesh;
class dtNavMeshQuery;
class dtTileCache;
class dtCrowd;
class dtQueryFilter;

namespace eng {
class NavMeshAgent;
class NavMeshObstacle;
}  // namespace eng

namespace eng::nav {

using PolyRef = uint32_t;

/// A point on the mesh and the polygon it lies on.
struct MeshPoint {
    PolyRef poly = 0;
    Vec3 position{0};
};

/// Agents snap to the mesh from this far when they are enabled or placed.
inline constexpr float kPlacementSnap = 1.5f;
/// Destinations and path ends snap from this far, also vertically.
inline constexpr float kDestinationSnap = 6.0f;

struct MeshData;

/// The one navigation world: mesh, crowd, agents and obstacles.
class NavCore {
public:
    static NavCore& Get();

    // --- The mesh (TileBake.cpp builds it)
    bool Bake(const std::vector<Vec3>& triangles, const BakeSettings& settings);
    void Clear();
    bool baked() const { return mesh_ != nullptr; }
    dtNavMesh* mesh() const;
    dtNavMeshQuery* query() const;
    dtTileCache* tileCache() const;
    dtCrowd* crowd() const { return crowd_; }

    // --- Queries (MeshQueries.cpp); points are checked by the caller
    bool Snap(Vec3 point, float reach, int areaMask, MeshPoint& out) const;
    /// A polygon corridor from one snapped point toward another; the end is
    /// moved onto the last polygon when the goal is out of reach.
    bool Corridor(const MeshPoint& from, MeshPoint& to, int areaMask, std::vector<PolyRef>& polys, bool& partial) const;
    bool Corners(const MeshPoint& from, const MeshPoint& to, const std::vector<PolyRef>& polys,
                 std::vector<Vec3>& out) const;
    bool Plan(Vec3 from, Vec3 to, int areaMask, NavPath& out) const;

    // --- Agents and obstacles in play, in the order they came
    void AddAgent(NavMeshAgent* agent);
    void RemoveAgent(NavMeshAgent* agent);
    void AddObstacle(NavMeshObstacle* obstacle);
    /// Takes an obstacle out of play; its hole is gone when this returns.
    void RemoveObstacle(NavMeshObstacle* obstacle);
    /// Lifts at once the holes of obstacles that no longer carve (ObstacleCarver.cpp).
    void LiftStaleHoles();
    /// Brings the carved holes up to date with every obstacle.
    void CarveObstacles(float deltaSeconds);
    /// Runs the tile cache until every queued obstacle request is built into the mesh.
    void FlushTileCache();

    /// The motor phase: obstacles, then agents.
    void Step(float deltaSeconds);

private:
    NavCore();
    ~NavCore();
    void CreateCrowd();
    void Cut(NavMeshObstacle& obstacle, Vec3 at);
    void Lift(NavMeshObstacle& obstacle);
    void DestroyCrowd();

    std::unique_ptr<MeshData> mesh_;
    dtCrowd* crowd_ = nullptr;
    std::vector<NavMeshAgent*> agents_;
    std::vector<NavMeshObstacle*> obstacles_;
};

/// Lets a filter through only the areas of a mask.
void ApplyAreaMask(dtQueryFilter& filter, int areaMask);

/// True when every coordinate is a finite number.
inline bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace eng::nav
