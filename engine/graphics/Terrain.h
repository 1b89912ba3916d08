#pragma once
// Ground from a grid of heights: `size` metres across x and z and up to
// `size.y` high, from a grey heightmap picture or a list of heights (0..1,
// rows along x, from z = 0). Drawn in patches, so culling keeps what is in view.
#include "engine/graphics/Renderer.h"

#include <memory>
#include <vector>

namespace eng {

class Texture;

class Terrain : public Renderer {
public:
    Vec3 size{100, 20, 100};
    /// Vertices along each side (2..257).
    int resolution = 65;
    std::shared_ptr<Texture> heightmap;
    std::vector<float> heights;
    /// Metres one repeat of the ground texture covers.
    float tileSize = 4;

    /// The first enabled terrain on an active object, or nullptr.
    static Terrain* ActiveTerrain();
    /// Ground height at a world point, above the terrain's own position (0 outside it).
    float SampleHeight(const Vec3& worldPosition) const;
    /// Height at a grid point, metres.
    float GetHeight(int x, int z) const;
    /// Replaces the heights (0..1) at a new resolution.
    void SetHeights(std::vector<float> heights01, int resolution);

    Bounds bounds() const override;
    void CollectDraws(const Camera& camera, std::vector<DrawRequest>& out) override;
    void OnCreate() override;

private:
    void Build();
    float Height01(int x, int z) const;
    struct Patch {
        std::shared_ptr<Mesh> mesh;
        Bounds localBounds;
    };
    std::vector<Patch> patches_;
    std::vector<float> grid_;
    int gridSize_ = 0;
};

}  // namespace eng
