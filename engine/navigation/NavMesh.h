#pragma once
// The walkable mesh of the scene: baked from level triangles, carved by
// obstacles, searched for paths. There is one mesh at a time; it covers the
// whole scene, active or not, and is baked again at every scene load.
#include "engine/core/Maths.h"
#include "engine/navigation/BakeSettings.h"
#include "engine/navigation/NavPath.h"

#include <functional>
#include <vector>

namespace eng {

/// The scene's walkable mesh and the queries on it.
class NavMesh {
public:
    /// Area masks: every area, or the plain walkable one.
    static constexpr int kAllAreas = -1;
    static constexpr int kWalkable = 1;

    /// Builds the mesh from a triangle soup (three points a triangle, either
    /// winding) and places every enabled agent on it. False, with no mesh,
    /// when nothing is walkable.
    static bool Bake(const std::vector<Vec3>& triangles, const BakeSettings& settings = {});
    static void Clear();
    static bool IsBaked();

    /// A path from `from` to `to`, computed at once. Both ends snap to the mesh
    /// from up to 6 m away; an unreachable end gives a partial path. True for a
    /// complete or partial path, whose first corner is the start.
    static bool CalculatePath(Vec3 from, Vec3 to, int areaMask, NavPath& out);
    /// The nearest point of the mesh within maxDistance.
    static bool SamplePosition(Vec3 point, float maxDistance, NavMeshHit& hit, int areaMask = kAllAreas);
    /// Walks the mesh surface from `from` toward `to`; true when an edge stops
    /// it first, with the hit at the edge.
    static bool Raycast(Vec3 from, Vec3 to, NavMeshHit& hit, int areaMask = kAllAreas);
    /// The nearest edge of the mesh around a point on it.
    static bool FindClosestEdge(Vec3 point, NavMeshHit& hit, int areaMask = kAllAreas);

    /// Where a scene load takes its level triangles from; the default gathers
    /// the level's static colliders.
    using TriangleSource = std::function<std::vector<Vec3>()>;
    static void SetLevelTriangleSource(TriangleSource source);
    /// The default source: the static colliders of layer Level, without what
    /// stands under a carving obstacle.
    static std::vector<Vec3> GatherLevelTriangles();
};

}  // namespace eng
