// Level geometry as a triangle soup for the navigation baker.
#include "engine/physics/Physics.h"
#include "engine/physics/internal/PhysicsWorld.h"

namespace eng {

using namespace physics_detail;

namespace {

// Eight slices put a vertex every 45 degrees. The stacks must stay an even number, because
// RoundTriangles splits them equally between the two halves.
constexpr int kRoundSlices = 8;  // around a ball or capsule
constexpr int kRoundStacks = 4;  // from pole to pole

// Adds a triangle wound clockwise seen from the side `outward` points to.
void Emit(std::vector<Vec3>& out, Vec3 a, Vec3 b, Vec3 c, Vec3 outward) {
    // Swapping two corners reverses the winding, so callers may pass corners in either order as
    // long as the outward direction is right.
    if (glm::dot(glm::cross(b - a, c - a), outward) < 0) std::swap(b, c);
    out.insert(out.end(), {a, b, c});
}

// Writes two triangles for each of the six faces, 36 points in all.
void BoxTriangles(const Proxy& p, std::vector<Vec3>& out) {
    Vec3 h = p.primitive.halfExtents, c = p.ShapeCenter();
    for (int axis = 0; axis < 3; ++axis) {
        for (float side : {-1.f, 1.f}) {
            Vec3 n(0), u(0), v(0);
            n[axis] = side;
            u[(axis + 1) % 3] = 1;
            v[(axis + 2) % 3] = 1;
            // For half extents (1, 2, 3), axis 0 and side -1, the face centre is (-1, 0, 0) and
            // the steps to its edges are (0, 2, 0) and (0, 0, 3).
            Vec3 face = n * h, du = u * h, dv = v * h;
            auto at = [&](Vec3 local) { return c + p.rotation * local; };
            Vec3 outward = p.rotation * n;
            Emit(out, at(face - du - dv), at(face + du + dv), at(face - du + dv), outward);
            Emit(out, at(face - du - dv), at(face + du - dv), at(face + du + dv), outward);
        }
    }
}

// Balls and capsules, as rings of latitude; a capsule's halves are pulled apart.
void RoundTriangles(const Proxy& p, std::vector<Vec3>& out) {
    // A ball is handled as an upright capsule whose halves are not pulled apart.
    float r = p.primitive.radius, half = p.primitive.kind == ShapeKind::Capsule ? p.primitive.halfSegment : 0;
    Vec3 axisDir(0);
    axisDir[p.primitive.kind == ShapeKind::Capsule ? p.primitive.axis : 1] = 1;
    Quat toAxis = math::FromToRotation(Vec3(0, 1, 0), axisDir);
    Vec3 c = p.ShapeCenter();
    Vec3 axisWorld = p.rotation * axisDir;
    std::vector<std::vector<Vec3>> rings;
    // Both halves make their own ring at the equator, one lowered and one lifted by the half
    // segment. Joining those two rings forms the straight wall of a capsule.
    for (int half01 = 0; half01 < 2; ++half01) {
        for (int j = 0; j <= kRoundStacks / 2; ++j) {
            // The stacks run 0, 1, 2 and then 2, 3, 4, which gives latitudes of -90, -45, 0, 0, 45
            // and 90 degrees.
            int stack = half01 == 0 ? j : kRoundStacks / 2 + j;
            float lat = glm::radians(-90.f + 180.f * float(stack) / float(kRoundStacks));
            float lift = half01 == 0 ? -half : half;
            std::vector<Vec3> ring;
            for (int i = 0; i < kRoundSlices; ++i) {
                float lon = glm::radians(360.f * float(i) / float(kRoundSlices));
                Vec3 local(r * std::cos(lat) * std::cos(lon), r * std::sin(lat) + lift,
                           r * std::cos(lat) * std::sin(lon));
                // Rings are made around Y, turned onto the capsule's axis, and only then rotated
                // into the world.
                ring.push_back(c + p.rotation * (toAxis * local));
            }
            rings.push_back(ring);
        }
    }
    for (size_t k = 0; k + 1 < rings.size(); ++k) {
        for (int i = 0; i < kRoundSlices; ++i) {
            // The last slice joins back to the first, closing the ring.
            int n = (i + 1) % kRoundSlices;
            Vec3 a = rings[k][size_t(i)], b = rings[k][size_t(n)], d = rings[k + 1][size_t(i)],
                 e = rings[k + 1][size_t(n)];
            Vec3 mid = (a + b + d + e) * 0.25f;
            // Outward is measured from the nearest point of the core segment; measuring from the
            // centre would tilt it along a long capsule's wall.
            Vec3 outward = mid - ClosestOnSegment(c - axisWorld * half, c + axisWorld * half, mid);
            // At a pole the ring shrinks to one point, so one triangle of each quad has no area
            // and is dropped. A small threshold is used because the cosine of 90 degrees is not
            // exactly zero in floats.
            if (glm::length(a - b) > 1e-6f) Emit(out, a, b, e, outward);
            if (glm::length(d - e) > 1e-6f) Emit(out, a, e, d, outward);
        }
    }
}

void MeshTriangles(const Proxy& p, std::vector<Vec3>& out) {
    const TriangleSoup* soup = p.desc.mesh;
    if (!soup) return;
    Vec3 c = p.ShapeCenter();
    // The source triangles are written in their own winding, as a soup gives no outward side to
    // check against. A convex mesh also yields these triangles, not those of its hull.
    for (uint32_t index : soup->indices) out.push_back(c + p.rotation * (soup->vertices[index] * p.scale));
}

void TerrainTriangles(const Proxy& p, std::vector<Vec3>& out) {
    const HeightGrid* grid = p.desc.grid;
    if (!grid) return;
    Vec3 extent = p.desc.size * p.scale;
    float cellX = extent.x / float(grid->columns - 1), cellZ = extent.z / float(grid->rows - 1);
    auto at = [&](int x, int z) {
        // Samples lie row by row: with 5 columns, x 2 and z 1 read index 7.
        float h = grid->heights[size_t(z) * size_t(grid->columns) + size_t(x)] * p.desc.size.y * p.scale.y;
        // Starts from the position, not ShapeCenter(): the offset of a terrain points to the
        // middle of Bullet's grid, while these points count from its corner.
        return p.position + p.rotation * Vec3(float(x) * cellX, h, float(z) * cellZ);
    };
    Vec3 up = p.rotation * Vec3(0, 1, 0);
    for (int z = 0; z + 1 < grid->rows; ++z) {
        for (int x = 0; x + 1 < grid->columns; ++x) {
            // Split along the diagonal from (x, z) to (x+1, z+1), as the collider does.
            Emit(out, at(x, z), at(x + 1, z + 1), at(x + 1, z), up);
            Emit(out, at(x, z), at(x, z + 1), at(x + 1, z + 1), up);
        }
    }
}

}  // namespace

// Returns a flat list in which every three points are one triangle, in world space. Syncs first so
// that the poses and shapes read are current.
std::vector<Vec3> Physics::GatherStaticTriangles(uint32_t layerMask) {
    PhysicsWorld& world = PhysicsWorld::Get();
    world.Sync();
    std::vector<Vec3> out;
    for (auto& pp : world.proxies()) {
        const Proxy& p = *pp;
        // Only solid, static colliders count as level geometry. The layer is tested for being
        // negative before it is used as a shift.
        if (!p.inWorld || p.kind != Kind::Static || p.trigger || p.layer < 0 || !((layerMask >> p.layer) & 1u))
            continue;
        switch (p.primitive.kind) {
            case ShapeKind::Box: BoxTriangles(p, out); break;
            case ShapeKind::Sphere:
            case ShapeKind::Capsule: RoundTriangles(p, out); break;
            case ShapeKind::Mesh:
            case ShapeKind::ConvexMesh: MeshTriangles(p, out); break;
            case ShapeKind::Terrain: TerrainTriangles(p, out); break;
        }
    }
    return out;
}

}  // namespace eng
