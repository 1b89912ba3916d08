#pragma once
#include "engine/physics/Collider.h"

namespace eng {

/// A height grid whose corner sits at the object's origin and which spans
/// `size.x` by `size.z` metres; a sample of 1 stands `size.y` metres high.
class TerrainCollider : public Collider {
public:
    Vec3 size{100, 30, 100};
    /// Scene data, read at creation: `columns` samples along x per row, rows
    /// along z, each 0..1.
    int columns = 0;
    int rows = 0;
    std::vector<float> heights;

    /// Replaces the grid at run time.
    void SetHeights(int columns, int rows, std::vector<float> heights);
    const HeightGrid& grid() const { return grid_; }
    /// World height of the surface at a point, by the grid's triangles.
    float SampleHeight(Vec3 worldPoint) const;

    ShapeDesc Shape() const override;
    void OnCreate() override;

private:
    HeightGrid grid_;
    uint32_t version_ = 0;
};

}  // namespace eng
