// Bakes a triangle soup into a tiled mesh whose tiles keep their height layers
// in a tile cache, so that obstacles can carve them later.
#include "engine/core/Log.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/detail/MeshData.h"

#include <DetourAlloc.h>
#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>
#include <Recast.h>

#include <cstring>

namespace eng::nav {
namespace {

// Tiles are kept row by row, tilesX to a row.
size_t TileIndex(int x, int z, int tilesX) {
    // With 10 tiles to a row, x 2 and z 3 give 32.
    return static_cast<size_t>(z) * static_cast<size_t>(tilesX) + static_cast<size_t>(x);
}

constexpr int kMaxLayersPerTile = 32;
// Sizes a pool shared by the whole grid: one tile may use more than four layers while others use
// fewer.
constexpr int kExpectedLayersPerTile = 4;
constexpr int kMaxSearchNodes = 2048;
/// Detour packs tile and polygon numbers into 22 bits of a polygon reference.
constexpr int kTileAndPolyBits = 22;
// Leaves at least 22 - 14 = 8 bits for polygons, which is 256 to a tile.
constexpr int kMaxTileBits = 14;
constexpr float kMaxSimplificationError = 1.3f;  // cells
/// Cells of margin around a tile beyond the agent radius, as Recast wants.
constexpr int kExtraBorderCells = 3;
constexpr float kGroundAlignment = 0.99f;  // of a cell height

/// Layers are small, so they are kept as they are.
struct CopyCompressor : dtTileCacheCompressor {
    // A copy never grows, so the input size is the worst case.
    int maxCompressedSize(const int bufferSize) override { return bufferSize; }
    dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                      const int maxCompressedSize, int* compressedSize) override {
        return Copy(buffer, bufferSize, compressed, maxCompressedSize, compressedSize);
    }
    dtStatus decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                        const int maxBufferSize, int* bufferSize) override {
        return Copy(compressed, compressedSize, buffer, maxBufferSize, bufferSize);
    }
    // Fails before writing when the target is too small, leaving `written` unset.
    static dtStatus Copy(const unsigned char* from, int size, unsigned char* to, int capacity, int* written) {
        if (size > capacity) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        std::memcpy(to, from, static_cast<size_t>(size));
        *written = size;
        return DT_SUCCESS;
    }
};

/// Every polygon the tile cache builds is plain walkable ground.
struct WalkableFlags : dtTileCacheMeshProcess {
    void process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) override {
        for (int i = 0; i < params->polyCount; ++i) {
            polyAreas[i] = 0;
            // The cache runs this for each tile it builds, also after carving. Without a flag
            // here, no query filter would let the polygon through.
            polyFlags[i] = NavMesh::kWalkable;
        }
    }
};

/// The bake's measures in cells, as Recast takes them.
struct CellMeasures {
    // Heights and climb count cells of `ch`, the rest cells of `cs`; `fieldCells` is a tile's side
    // with the border on both ends.
    int walkableHeight, walkableClimb, walkableRadius, border, tileCells, fieldCells;
    float cs, ch, tileWorld;
};

CellMeasures MeasureCells(const BakeSettings& s) {
    CellMeasures m{};
    m.cs = s.cellSize;
    m.ch = s.cellHeight;
    // Height and radius round up and climb rounds down, so rounding never lets an agent through
    // where it doesn't fit. With cells 0.2 high, a climb of 0.5 becomes 2 cells; with cells 0.2
    // wide, a radius of 0.5 becomes 3.
    m.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    m.walkableClimb = static_cast<int>(std::floor(s.agentClimb / s.cellHeight));
    m.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    m.border = m.walkableRadius + kExtraBorderCells;
    m.tileCells = s.tileCells;
    // A radius of 3 cells gives a border of 6, so a tile of 48 cells is rasterised as a field of
    // 60.
    m.fieldCells = s.tileCells + 2 * m.border;
    m.tileWorld = static_cast<float>(s.tileCells) * s.cellSize;
    return m;
}

// The fewest bits that can number `value` things: 0 and 1 give 0, 5 gives 3, 8 gives 3.
int CeilLog2(unsigned value) {
    int bits = 0;
    while ((1u << bits) < value) ++bits;
    return bits;
}

/// The soup as Recast wants it: flat coordinates, and an area per triangle by
/// its slope. Either winding counts as ground facing up.
struct Soup {
    // Nine floats to a triangle with no shared vertices, so triangle t owns vertices 3t to 3t + 2.
    std::vector<float> verts;
    std::vector<unsigned char> areas;
    Vec3 min{0}, max{0};
};

Soup PrepareSoup(const std::vector<Vec3>& triangles, float maxSlopeDegrees) {
    Soup soup;
    // One or two points left over at the end are ignored.
    const size_t count = triangles.size() / 3;
    soup.verts.resize(count * 9);
    soup.areas.resize(count);
    // A unit normal's y is the cosine of the slope, so steeper ground has a smaller y. At a limit
    // of 45 degrees the bound is about 0.707: a 30 degree slope (0.866) passes, a 60 degree one
    // (0.5) doesn't.
    const float minUp = std::cos(maxSlopeDegrees * math::kDegToRad);
    soup.min = soup.max = count ? triangles[0] : Vec3(0);
    for (size_t t = 0; t < count; ++t) {
        const Vec3& a = triangles[t * 3];
        const Vec3& b = triangles[t * 3 + 1];
        const Vec3& c = triangles[t * 3 + 2];
        for (int k = 0; k < 3; ++k) {
            const Vec3& p = triangles[t * 3 + k];
            // Copies three floats from `p.x` on, which relies on Vec3 holding x, y and z packed in
            // that order.
            std::memcpy(&soup.verts[(t * 3 + k) * 3], &p.x, sizeof(float) * 3);
            soup.min = glm::min(soup.min, p);
            soup.max = glm::max(soup.max, p);
        }
        const Vec3 normal = math::Normalized(glm::cross(b - a, c - a));
        // Triangles that are too steep stay in the soup with a null area, because they must still
        // block as walls.
        soup.areas[t] = std::abs(normal.y) >= minUp ? RC_WALKABLE_AREA : RC_NULL_AREA;
    }
    return soup;
}

/// Which triangles reach into each tile (with its border).
std::vector<std::vector<int>> BucketByTile(const Soup& soup, const CellMeasures& m, int tilesX, int tilesZ) {
    std::vector<std::vector<int>> buckets(static_cast<size_t>(tilesX * tilesZ));
    // Each triangle's bounds are widened by the border, so a tile also gets the neighbours'
    // triangles that its field covers. With tiles of 10 m and a margin of 1 m, a triangle from 9.5
    // to 9.8 lands in tiles 0 and 1.
    const float margin = static_cast<float>(m.border) * m.cs;
    const int count = static_cast<int>(soup.areas.size());
    for (int t = 0; t < count; ++t) {
        const float* v = &soup.verts[static_cast<size_t>(t) * 9];
        float minX = std::min({v[0], v[3], v[6]}), maxX = std::max({v[0], v[3], v[6]});
        float minZ = std::min({v[2], v[5], v[8]}), maxZ = std::max({v[2], v[5], v[8]});
        // Widening can push the range off the grid, so both ends are clamped to existing tiles.
        int x0 = std::max(0, static_cast<int>(std::floor((minX - margin - soup.min.x) / m.tileWorld)));
        int x1 = std::min(tilesX - 1, static_cast<int>(std::floor((maxX + margin - soup.min.x) / m.tileWorld)));
        int z0 = std::max(0, static_cast<int>(std::floor((minZ - margin - soup.min.z) / m.tileWorld)));
        int z1 = std::min(tilesZ - 1, static_cast<int>(std::floor((maxZ + margin - soup.min.z) / m.tileWorld)));
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x) buckets[TileIndex(x, z, tilesX)].push_back(t);
    }
    return buckets;
}

/// Owns Recast's intermediate fields for one tile.
struct TileFields {
    rcHeightfield* solid = rcAllocHeightfield();
    rcCompactHeightfield* compact = rcAllocCompactHeightfield();
    rcHeightfieldLayerSet* layers = rcAllocHeightfieldLayerSet();
    // Frees the fields on each early return of BakeTile as well.
    ~TileFields() {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(compact);
        rcFreeHeightfieldLayerSet(layers);
    }
};

/// Rasterises one tile's triangles and hands its height layers to the cache.
void BakeTile(int tx, int tz, const std::vector<int>& tris, const Soup& soup, const CellMeasures& m, dtTileCache& cache,
              dtTileCacheCompressor& compressor) {
    // An empty tile puts no layer in the cache and so yields no polygons.
    if (tris.empty()) return;
    rcContext context(false);
    TileFields fields;
    // The field starts one border before the tile's own corner. Erosion near the tile's edge then
    // sees the walls just beyond it, and neighbouring tiles agree along their seam.
    float bmin[3] = {soup.min.x + static_cast<float>(tx) * m.tileWorld - static_cast<float>(m.border) * m.cs,
                     soup.min.y,
                     soup.min.z + static_cast<float>(tz) * m.tileWorld - static_cast<float>(m.border) * m.cs};
    float bmax[3] = {bmin[0] + static_cast<float>(m.fieldCells) * m.cs, soup.max.y,
                     bmin[2] + static_cast<float>(m.fieldCells) * m.cs};
    // A failed step here or below gives up this tile only; the others are still baked.
    if (!rcCreateHeightfield(&context, *fields.solid, m.fieldCells, m.fieldCells, bmin, bmax, m.cs, m.ch)) return;

    std::vector<int> indices;
    std::vector<unsigned char> areas;
    indices.reserve(tris.size() * 3);
    areas.reserve(tris.size());
    for (int t : tris) {
        // Indices refer to the whole soup, which is why all its vertices are passed below, while
        // `areas` follows the order of `tris`.
        for (int k = 0; k < 3; ++k) indices.push_back(t * 3 + k);
        areas.push_back(soup.areas[static_cast<size_t>(t)]);
    }
    const int vertexCount = static_cast<int>(soup.verts.size() / 3);
    rcRasterizeTriangles(&context, soup.verts.data(), vertexCount, indices.data(), areas.data(),
                         static_cast<int>(areas.size()), *fields.solid, m.walkableClimb);
    // This filter can make spans walkable again, so it runs before the two that rule spans out;
    // after them it could undo the ledge filter's work.
    rcFilterLowHangingWalkableObstacles(&context, m.walkableClimb, *fields.solid);
    rcFilterLedgeSpans(&context, m.walkableHeight, m.walkableClimb, *fields.solid);
    rcFilterWalkableLowHeightSpans(&context, m.walkableHeight, *fields.solid);
    if (!rcBuildCompactHeightfield(&context, m.walkableHeight, m.walkableClimb, *fields.solid, *fields.compact)) return;
    // Takes the agent's radius off the walkable area. The layers copy their areas from this field,
    // so it has to happen before they are built.
    if (!rcErodeWalkableArea(&context, m.walkableRadius, *fields.compact)) return;
    // Passing the border cuts the margin off again, so a layer covers just its own tile.
    if (!rcBuildHeightfieldLayers(&context, *fields.compact, m.border, m.walkableHeight, *fields.layers)) return;

    for (int i = 0; i < std::min(fields.layers->nlayers, kMaxLayersPerTile); ++i) {
        const rcHeightfieldLayer& layer = fields.layers->layers[i];
        dtTileCacheLayerHeader header{};
        header.magic = DT_TILECACHE_MAGIC;
        header.version = DT_TILECACHE_VERSION;
        header.tx = tx;
        // Detour's tile grid calls its second axis y; here that is the world's z. The same goes
        // for miny and maxy below.
        header.ty = tz;
        header.tlayer = i;
        dtVcopy(header.bmin, layer.bmin);
        dtVcopy(header.bmax, layer.bmax);
        // The header keeps sizes in single bytes, so a tile may have at most 255 cells to a side.
        header.width = static_cast<unsigned char>(layer.width);
        header.height = static_cast<unsigned char>(layer.height);
        header.minx = static_cast<unsigned char>(layer.minx);
        header.maxx = static_cast<unsigned char>(layer.maxx);
        header.miny = static_cast<unsigned char>(layer.miny);
        header.maxy = static_cast<unsigned char>(layer.maxy);
        header.hmin = static_cast<unsigned short>(layer.hmin);
        header.hmax = static_cast<unsigned short>(layer.hmax);
        unsigned char* data = nullptr;
        int size = 0;
        if (dtStatusFailed(
                dtBuildTileCacheLayer(&compressor, &header, layer.heights, layer.areas, layer.cons, &data, &size)))
            continue;
        // The flag hands `data` to the cache, which frees it with the tile. When adding fails it
        // still belongs to this function.
        if (dtStatusFailed(cache.addTile(data, size, DT_COMPRESSEDTILE_FREE_DATA, nullptr))) dtFree(data);
    }
}

}  // namespace

// The tile cache keeps plain pointers to these objects, so they must live as long as it does.
struct TileCacheHooks {
    dtTileCacheAlloc alloc;
    CopyCompressor compressor;
    WalkableFlags flags;
};

MeshData::MeshData() : hooks(std::make_unique<TileCacheHooks>()) {}

// The body runs before the members are destroyed, so `hooks` outlives the cache. The query points
// into the mesh and goes first. Null pointers are accepted, so a half-finished set-up is cleaned
// up too.
MeshData::~MeshData() {
    dtFreeNavMeshQuery(query);
    dtFreeTileCache(cache);
    dtFreeNavMesh(mesh);
}

// Measures the soup, sizes the grid, fills the cache with layers and builds mesh tiles from them.
// Each early return frees what was allocated so far through `data`.
std::unique_ptr<MeshData> BuildMeshData(const std::vector<Vec3>& triangles, const BakeSettings& settings) {
    if (triangles.size() < 3) return nullptr;
    const CellMeasures m = MeasureCells(settings);
    Soup soup = PrepareSoup(triangles, settings.maxSlopeDegrees);
    // Span tops round up to whole cells above the grid's floor; starting the
    // grid just under the lowest ground puts that ground's surface on it.
    soup.min.y -= kGroundAlignment * m.ch;
    // Ground with no extent along an axis still gets one tile.
    const int tilesX = std::max(1, static_cast<int>(std::ceil((soup.max.x - soup.min.x) / m.tileWorld)));
    const int tilesZ = std::max(1, static_cast<int>(std::ceil((soup.max.z - soup.min.z) / m.tileWorld)));
    const unsigned layerSlots = static_cast<unsigned>(tilesX * tilesZ * kExpectedLayersPerTile);
    // Tile bits and polygon bits share one budget. A grid of 10 by 10 expects 400 layers, which
    // takes 9 bits (512 tiles) and leaves 13 bits, or 8192 polygons to a tile.
    const int tileBits = std::min(CeilLog2(layerSlots), kMaxTileBits);
    // Only reached when the cap applies: the grid alone then has more tiles than the mesh can
    // number.
    if ((1u << tileBits) < static_cast<unsigned>(tilesX * tilesZ)) {
        Log::Error("Navigation: the level is too large to bake ({} by {} tiles)", tilesX, tilesZ);
        return nullptr;
    }

    auto data = std::make_unique<MeshData>();
    data->settings = settings;
    data->mesh = dtAllocNavMesh();
    data->cache = dtAllocTileCache();
    data->query = dtAllocNavMeshQuery();

    dtNavMeshParams meshParams{};
    // Mesh and cache need the same origin, lowered floor included, or their tiles would not line
    // up.
    dtVcopy(meshParams.orig, &soup.min.x);
    meshParams.tileWidth = m.tileWorld;
    meshParams.tileHeight = m.tileWorld;
    meshParams.maxTiles = 1 << tileBits;
    meshParams.maxPolys = 1 << (kTileAndPolyBits - tileBits);
    dtTileCacheParams cacheParams{};
    dtVcopy(cacheParams.orig, &soup.min.x);
    cacheParams.cs = m.cs;
    cacheParams.ch = m.ch;
    cacheParams.width = m.tileCells;
    cacheParams.height = m.tileCells;
    // The cache takes these three in world units, unlike the Recast calls, which take cells.
    cacheParams.walkableHeight = settings.agentHeight;
    cacheParams.walkableRadius = settings.agentRadius;
    cacheParams.walkableClimb = settings.agentClimb;
    cacheParams.maxSimplificationError = kMaxSimplificationError;
    cacheParams.maxTiles = tilesX * tilesZ * kExpectedLayersPerTile;
    cacheParams.maxObstacles = settings.maxObstacles;
    TileCacheHooks& h = *data->hooks;
    // The order matters: the query is initialised on a mesh that must already be set up.
    if (dtStatusFailed(data->mesh->init(&meshParams)) ||
        dtStatusFailed(data->cache->init(&cacheParams, &h.alloc, &h.compressor, &h.flags)) ||
        dtStatusFailed(data->query->init(data->mesh, kMaxSearchNodes))) {
        Log::Error("Navigation: the mesh could not be set up");
        return nullptr;
    }

    const auto buckets = BucketByTile(soup, m, tilesX, tilesZ);
    for (int tz = 0; tz < tilesZ; ++tz)
        for (int tx = 0; tx < tilesX; ++tx)
            BakeTile(tx, tz, buckets[TileIndex(tx, tz, tilesX)], soup, m, *data->cache, h.compressor);
    for (int tz = 0; tz < tilesZ; ++tz)
        for (int tx = 0; tx < tilesX; ++tx) data->cache->buildNavMeshTilesAt(tx, tz, data->mesh);

    // The const reference selects Detour's public getTile; the non-const overload is private.
    const dtNavMesh& built = *data->mesh;
    int polygons = 0;
    for (int i = 0; i < built.getMaxTiles(); ++i) {
        const dtMeshTile* tile = built.getTile(i);
        // Tile slots that hold nothing have no header.
        if (tile && tile->header) polygons += tile->header->polyCount;
    }
    // Reached, for example, when every triangle is too steep or the walkable area is eroded away.
    if (polygons == 0) return nullptr;
    return data;
}

}  // namespace eng::nav
