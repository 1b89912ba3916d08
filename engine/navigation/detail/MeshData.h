#pragma once
// The library objects of one baked mesh, owned together.
#include "engine/core/Maths.h"
#include "engine/navigation/BakeSettings.h"

#include <memory>
#include <vector>

class dtNavMesh;
class dtNavMeshQuery;
class dtTileCache;

namespace eng::nav {

struct TileCacheHooks;

/// A baked mesh: the tiles, their layers for carving, and a query object.
struct MeshData {
    BakeSettings settings;
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtTileCache* cache = nullptr;
    std::unique_ptr<TileCacheHooks> hooks;

    MeshData();
    ~MeshData();
    MeshData(const MeshData&) = delete;
    MeshData& operator=(const MeshData&) = delete;
};

/// Bakes a triangle soup (NaN-free) into tiles; nullptr when nothing is walkable.
std::unique_ptr<MeshData> BuildMeshData(const std::vector<Vec3>& triangles, const BakeSettings& settings);

}  // namespace eng::nav
