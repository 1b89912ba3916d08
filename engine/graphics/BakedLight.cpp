/*
 * Keeps a grid of floor light, keyed by cell in x and z, with a short list of floor heights per
 * cell. Build empties the grid and refills it from the coloured triangles of static meshes;
 * SampleBelow then only reads it. Light is stored as a sum with a count and averaged on reading.
 * The grid is one shared table, so it must be built again when the static geometry changes.
 */
#include "engine/graphics/BakedLight.h"

#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/Object.h"

#include <cmath>
#include <unordered_map>
#include <vector>

namespace eng::BakedLight {

namespace {

constexpr float kCell = 1.0f;          // metres
constexpr float kFloorNormalY = 0.6f;  // steeper faces are walls
constexpr float kLayerGap = 0.5f;      // floors closer than this merge
constexpr float kStepUp = 0.5f;        // a foot may stand a little below the floor it samples

struct Sample {
    float height = 0;
    Vec3 light{0};
    int count = 0;
};

std::unordered_map<int64_t, std::vector<Sample>> gCells;

// The unsigned cast keeps a negative z in the low half; sign extension would otherwise flip the
// bits that hold x.
int64_t Key(int x, int z) { return (int64_t(x) << 32) ^ int64_t(uint32_t(z)); }

void Add(const Vec3& p, const Vec3& light) {
    auto& samples = gCells[Key(int(std::floor(p.x / kCell)), int(std::floor(p.z / kCell)))];
    for (auto& s : samples) {
        // Floors at 0 and 0.3 merge into one sample at 0.3, the higher of the two, with their
        // light summed and a count of 2.
        if (std::abs(s.height - p.y) < kLayerGap) {
            s.light += light;
            s.height = std::max(s.height, p.y);
            ++s.count;
            return;
        }
    }
    samples.push_back({p.y, light, 1});
}

/// Samples the triangle at the centres of the cells it covers (and at its
/// centre, so small ones count too).
void AddTriangle(const Vec3 p[3], const Vec3 c[3]) {
    Add((p[0] + p[1] + p[2]) / 3.0f, (c[0] + c[1] + c[2]) / 3.0f);
    Vec2 a(p[0].x, p[0].z), b(p[1].x, p[1].z), d(p[2].x, p[2].z);
    float area = (b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y);
    // Twice the signed area seen from above. Near zero the triangle has no footprint, and the
    // weights below would divide by zero. The sign cancels in them, so either winding works.
    if (std::abs(area) < 1e-6f) return;
    int x0 = int(std::floor(std::min({a.x, b.x, d.x}) / kCell)),
        x1 = int(std::floor(std::max({a.x, b.x, d.x}) / kCell));
    int z0 = int(std::floor(std::min({a.y, b.y, d.y}) / kCell)),
        z1 = int(std::floor(std::max({a.y, b.y, d.y}) / kCell));
    for (int x = x0; x <= x1; ++x) {
        for (int z = z0; z <= z1; ++z) {
            Vec2 q((x + 0.5f) * kCell, (z + 0.5f) * kCell);
            float w1 = ((q.x - a.x) * (d.y - a.y) - (d.x - a.x) * (q.y - a.y)) / area;
            float w2 = ((b.x - a.x) * (q.y - a.y) - (q.x - a.x) * (b.y - a.y)) / area;
            float w0 = 1 - w1 - w2;
            if (w0 < 0 || w1 < 0 || w2 < 0) continue;
            Add(p[0] * w0 + p[1] * w1 + p[2] * w2, c[0] * w0 + c[1] * w1 + c[2] * w2);
        }
    }
}

void AddRenderer(MeshRenderer& renderer) {
    auto mesh = renderer.sharedMesh();
    // Without one colour per vertex there is no baked light to read.
    if (!mesh || mesh->colors.size() != mesh->vertices.size()) return;
    const Mat4& m = renderer.object().localToWorld();
    for (size_t t = 0; t + 2 < mesh->indices.size(); t += 3) {
        Vec3 p[3], c[3];
        bool valid = true;
        for (int k = 0; k < 3; ++k) {
            uint32_t i = mesh->indices[t + size_t(k)];
            if (i >= mesh->vertices.size()) valid = false;
            if (!valid) break;
            p[k] = math::TransformPoint(m, mesh->vertices[i]);
            const Color& col = mesh->colors[i];
            c[k] = Vec3(col.r, col.g, col.b);
        }
        if (!valid) continue;
        Vec3 n = glm::cross(p[1] - p[0], p[2] - p[0]);
        float length = glm::length(n);
        // Drops faces steeper than about 53 degrees and those facing down; the length test comes
        // first to avoid dividing by zero.
        if (length < 1e-9f || n.y / length < kFloorNormalY) continue;
        AddTriangle(p, c);
    }
}

}  // namespace

void Build() {
    gCells.clear();
    for (Renderer* r : Renderer::All()) {
        auto* mesh = dynamic_cast<MeshRenderer*>(r);
        if (mesh && mesh->isStatic) AddRenderer(*mesh);
    }
}

void Clear() { gCells.clear(); }

std::optional<Vec3> SampleBelow(const Vec3& position) {
    if (gCells.empty()) return std::nullopt;
    auto it = gCells.find(Key(int(std::floor(position.x / kCell)), int(std::floor(position.z / kCell))));
    if (it == gCells.end()) return std::nullopt;
    const Sample* best = nullptr;
    for (auto& s : it->second)
        if (s.height <= position.y + kStepUp && (!best || s.height > best->height)) best = &s;
    if (!best) return std::nullopt;
    return best->light / float(best->count);
}

int CellCount() { return int(gCells.size()); }

}  // namespace eng::BakedLight
