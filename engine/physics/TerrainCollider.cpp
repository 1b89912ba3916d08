/*
 * Keeps a checked copy of a height grid, hands it to the physics world by pointer and answers
 * height queries on the same data. Scene fields pass through SetHeights at creation, before the
 * base class registers the collider.
 */
#include "engine/physics/TerrainCollider.h"

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"

namespace eng {

COMPONENT(TerrainCollider, Collider) {
    FIELD(size);
    FIELD(columns);
    FIELD(rows);
    FIELD(heights);
}

void TerrainCollider::OnCreate() {
    if (!heights.empty() || columns || rows) SetHeights(columns, rows, heights);
    Collider::OnCreate();
}

void TerrainCollider::SetHeights(int newColumns, int newRows, std::vector<float> newHeights) {
    // The grid's address stays the same, so the version is what tells new heights from old ones.
    ++version_;
    grid_ = {};
    if (newColumns < 2 || newRows < 2 || newHeights.size() != size_t(newColumns) * size_t(newRows)) {
        Log::Error("TerrainCollider on {}: {} heights do not fill a {} x {} grid (at least 2 x 2)", object().Path(),
                   newHeights.size(), newColumns, newRows);
        return;
    }
    for (float& h : newHeights) {
        if (!std::isfinite(h)) {
            Log::Error("TerrainCollider on {}: a height is not a number; it counts as 0", object().Path());
            h = 0;
        }
    }
    grid_.columns = newColumns;
    grid_.rows = newRows;
    grid_.heights = std::move(newHeights);
}

float TerrainCollider::SampleHeight(Vec3 worldPoint) const {
    if (grid_.heights.empty()) return object().position().y;
    Vec3 local = object().InverseTransformPoint(worldPoint);
    float cellX = size.x / float(grid_.columns - 1), cellZ = size.z / float(grid_.rows - 1);
    float gx = std::clamp(local.x / cellX, 0.f, float(grid_.columns - 1));
    float gz = std::clamp(local.z / cellZ, 0.f, float(grid_.rows - 1));
    // The last sample starts no cell. With 101 columns over 100 m, x = 100 gives gx = 100, x0 = 99
    // and fx = 1, so at(x0 + 1) stays inside the row.
    int x0 = std::min(int(gx), grid_.columns - 2), z0 = std::min(int(gz), grid_.rows - 2);
    float fx = gx - float(x0), fz = gz - float(z0);
    auto at = [&](int x, int z) { return grid_.heights[size_t(z) * size_t(grid_.columns) + size_t(x)]; };
    // Each cell is split along its diagonal from (x0, z0) to (x0+1, z0+1).
    float h = fx >= fz ? at(x0, z0) + fx * (at(x0 + 1, z0) - at(x0, z0)) + fz * (at(x0 + 1, z0 + 1) - at(x0 + 1, z0))
                       : at(x0, z0) + fz * (at(x0, z0 + 1) - at(x0, z0)) + fx * (at(x0 + 1, z0 + 1) - at(x0, z0 + 1));
    // Points beyond the edge take the height of the nearest edge, because only gx and gz were
    // clamped.
    return object().TransformPoint(Vec3(local.x, h * size.y, local.z)).y;
}

ShapeDesc TerrainCollider::Shape() const {
    ShapeDesc d;
    d.kind = ShapeKind::Terrain;
    d.size = size;
    d.grid = grid_.heights.empty() ? nullptr : &grid_;
    d.version = version_;
    return d;
}

}  // namespace eng
