/*
 * Turns a square grid of heights into patches of triangles and answers height queries from that
 * same grid. Build fills grid_ from the heightmap or the height list, then cuts the patches out of
 * it, so SampleHeight follows the surface that is drawn. It runs on creation, from SetHeights, and
 * from CollectDraws while there are no patches. A new resolution, heightmap or height list put
 * straight into the fields therefore shows only after the next Build.
 */
#include "engine/graphics/Terrain.h"

#include "engine/core/Log.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/Registry.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"

#include <cmath>

namespace eng {

COMPONENT(Terrain, Renderer) {
    FIELD(size);
    FIELD(resolution);
    FIELD(heightmap);
    FIELD(heights);
    FIELD(tileSize);
}

namespace {

constexpr int kMinResolution = 2;
constexpr int kMaxResolution = 257;
/// Quads along each side of a patch: small enough to cull, large enough to batch.
constexpr int kPatchQuads = 16;

}  // namespace

Terrain* Terrain::ActiveTerrain() {
    for (Renderer* r : Renderer::All())
        if (auto* t = dynamic_cast<Terrain*>(r)) return t;
    return nullptr;
}

void Terrain::OnCreate() { Build(); }

// The heightmap has to go, because Build prefers a readable picture to the list and would ignore
// the new heights.
void Terrain::SetHeights(std::vector<float> heights01, int newResolution) {
    heights = std::move(heights01);
    resolution = newResolution;
    heightmap.reset();
    Build();
}

float Terrain::Height01(int x, int z) const {
    // Points off the grid take the height of the nearest border point, so Build can ask for
    // neighbours beyond the edge when it works out normals.
    x = std::clamp(x, 0, gridSize_ - 1);
    z = std::clamp(z, 0, gridSize_ - 1);
    return grid_.empty() ? 0 : grid_[size_t(z) * gridSize_ + x];
}

float Terrain::GetHeight(int x, int z) const { return Height01(x, z) * size.y; }

// Scales the offset from the terrain's position to grid units: with size.x 100 and 65 vertices, 50
// m gives fx = 32. Rotation plays no part, as in CollectDraws, and the result leaves out the
// terrain's own y.
float Terrain::SampleHeight(const Vec3& worldPosition) const {
    if (gridSize_ < 2) return 0;
    Vec3 local = worldPosition - object().position();
    float fx = local.x / size.x * (gridSize_ - 1), fz = local.z / size.z * (gridSize_ - 1);
    // Written as a negated test so that NaN, for instance from 0 / 0 with a zero size, also
    // returns 0 and never reaches the casts to int.
    if (!(fx >= 0 && fz >= 0 && fx <= gridSize_ - 1 && fz <= gridSize_ - 1)) return 0;
    // On the far edge fx equals gridSize_ - 1, so the cell is held one back: with 65 vertices, fx
    // = 64 gives x = 63 and tx = 1, which still lands on the last vertex.
    int x = std::min(int(fx), gridSize_ - 2), z = std::min(int(fz), gridSize_ - 2);
    float tx = fx - x, tz = fz - z;
    // The two triangles of the cell, split along the same diagonal as the mesh.
    float h00 = Height01(x, z), h10 = Height01(x + 1, z), h01 = Height01(x, z + 1), h11 = Height01(x + 1, z + 1);
    // Walks from h00 along two edges of the triangle that holds the point. With h00 = 0, h10 =
    // 0.2, h11 = 0.6, tx = 0.75 and tz = 0.25 this gives 0.15 + 0.1 = 0.25.
    float h = tx >= tz ? h00 + (h10 - h00) * tx + (h11 - h10) * tz : h00 + (h01 - h00) * tz + (h11 - h01) * tx;
    return h * size.y;
}

void Terrain::Build() {
    // At least two points a side keep the divisions by n - 1 below from dividing by zero.
    int n = std::clamp(resolution, kMinResolution, kMaxResolution);
    grid_.assign(size_t(n) * n, 0);
    gridSize_ = n;
    if (heightmap && !heightmap->pixels().empty()) {
        // The picture's red channel, sampled at the grid points; rows of the picture run along +z from its bottom.
        for (int z = 0; z < n; ++z)
            for (int x = 0; x < n; ++x) {
                // Takes the nearest pixel, without blending; the first and last grid points fall
                // on the picture's border. With 65 points over 257 pixels, x = 1 reads pixel 4.
                int px = int(std::lround(float(x) / (n - 1) * (heightmap->width() - 1)));
                int py = int(std::lround(float(z) / (n - 1) * (heightmap->height() - 1)));
                grid_[size_t(z) * n + x] = heightmap->GetPixel(px, py).r;
            }
    } else if (!heights.empty()) {
        if (heights.size() != grid_.size())
            Log::Error("{}: terrain has {} heights for a grid of {}x{}", object().Path(), heights.size(), n, n);
        // A list of the wrong length is still used: surplus heights are dropped and points without
        // one stay at 0.
        for (size_t i = 0; i < grid_.size() && i < heights.size(); ++i) grid_[i] = heights[i];
    }
    patches_.clear();
    Vec2 step(size.x / (n - 1), size.z / (n - 1));
    for (int pz = 0; pz < n - 1; pz += kPatchQuads) {
        for (int px = 0; px < n - 1; px += kPatchQuads) {
            // The last patch of a row or column takes what is left: 20 vertices a side make 19
            // quads, split into 16 and 3.
            int qx = std::min(kPatchQuads, n - 1 - px), qz = std::min(kPatchQuads, n - 1 - pz);
            auto mesh = std::make_shared<Mesh>();
            mesh->name = "terrain patch";
            for (int z = 0; z <= qz; ++z)
                for (int x = 0; x <= qx; ++x) {
                    // Both loops include the far edge, so neighbouring patches each hold their
                    // shared vertices. Heights and normals come from the whole grid, so the two
                    // copies agree and no seam shows.
                    int gx = px + x, gz = pz + z;
                    Vec3 p(gx * step.x, GetHeight(gx, gz), gz * step.y);
                    mesh->vertices.push_back(p);
                    // Central differences of the height field.
                    float dx = (GetHeight(gx + 1, gz) - GetHeight(gx - 1, gz)) / (2 * step.x);
                    float dz = (GetHeight(gx, gz + 1) - GetHeight(gx, gz - 1)) / (2 * step.y);
                    mesh->normals.push_back(math::Normalized(Vec3(-dx, 1, -dz)));
                    mesh->uv.push_back(Vec2(p.x, p.z) / std::max(tileSize, 0.01f));
                }
            int row = qx + 1;
            for (int z = 0; z < qz; ++z)
                for (int x = 0; x < qx; ++x) {
                    // With 17 vertices a row, the quad at x = 2, z = 1 has a = 19, b = 20, c = 36
                    // and d = 37.
                    uint32_t a = uint32_t(z * row + x), b = a + 1, c = a + uint32_t(row), d = c + 1;
                    // Clockwise seen from above, split from (x, z) to (x + 1, z + 1).
                    mesh->indices.insert(mesh->indices.end(), {a, d, b, a, c, d});
                }
            mesh->RecalculateBounds();
            patches_.push_back({mesh, mesh->bounds()});
        }
    }
}

Bounds Terrain::bounds() const {
    Vec3 p = object().position();
    return {p, p + Vec3(size.x, size.y, size.z)};
}

void Terrain::CollectDraws(const Camera& camera, std::vector<DrawRequest>& out) {
    if (materials.empty() || !materials.front()) return;
    if (patches_.empty()) Build();
    // Only the position enters the pose, which keeps the drawn ground in line with SampleHeight
    // and bounds.
    Mat4 pose = math::TRS(object().position(), math::kIdentityRotation, Vec3(1));
    Frustum frustum = camera.frustum();
    for (auto& patch : patches_) {
        if (!frustum.Intersects(TransformBounds(patch.localBounds, pose))) continue;
        // The mesh pointer is owned by patches_, so a request must be used before the next Build
        // clears them.
        out.push_back({patch.mesh.get(), 0, materials.front().get(), pose, nullptr, false});
    }
}

}  // namespace eng
