/*
 * Turns a collider's description and scale into two matching forms: an analytic primitive for the
 * exact queries and a Bullet shape for simulation and the remaining tests. BuildShape writes both
 * into the proxy with the scale already applied, so later code deals only with position and
 * rotation. Meshes and terrain also leave their arrays in the proxy's storage, because the Bullet
 * shape points into them. WorldBounds reads the results and so must come after BuildShape.
 */
#include "engine/core/Log.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/internal/PhysicsWorld.h"
#include "engine/scene/Object.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <btBulletDynamicsCommon.h>

namespace eng::physics_detail {

// Bullet's mesh and heightfield shapes keep raw pointers into these arrays, so the storage must
// live as long as the shape and its arrays must not grow once the shape is made.
struct ShapeStorage {
    std::vector<btScalar> vertices;
    std::vector<int> indices;
    std::vector<float> heights;
    std::unique_ptr<btTriangleIndexVertexArray> mesh;
};

// Defined here because the type is complete only in this source file, and deleting it needs its
// destructor.
void ShapeStorageDeleter::operator()(ShapeStorage* storage) const { delete storage; }

namespace {

// Thin boxes need a margin well inside their half extents.
constexpr float kBoxMargin = 0.01f;
// Floor for sizes, so that a zero scale or size still gives Bullet a shape with some extent.
constexpr float kSmallest = 1e-4f;

// Balls scale by the largest axis and so stay round: a scale of (1, -3, 2) triples the radius.
float MaxAbs(Vec3 v) { return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)}); }

void BuildCapsule(Proxy& p, float radius, float height, int axis) {
    axis = std::clamp(axis, 0, 2);
    Vec3 s = glm::abs(p.scale);
    // The wider of the two scales across the axis sets the radius, keeping the cross section a
    // circle.
    float radial = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    float r = std::max(radius * radial, kSmallest);
    // Height counts the round ends: height 2 and radius 0.5 leave 0.5 each side of the middle. A
    // height below the diameter gives 0, and the capsule becomes a ball.
    float half = std::max(height * s[axis] * 0.5f - r, 0.f);
    p.primitive.kind = ShapeKind::Capsule;
    p.primitive.radius = r;
    p.primitive.halfSegment = half;
    p.primitive.axis = axis;
    if (axis == 0)
        p.shape = std::make_unique<btCapsuleShapeX>(r, 2 * half);
    else if (axis == 2)
        p.shape = std::make_unique<btCapsuleShapeZ>(r, 2 * half);
    else
        p.shape = std::make_unique<btCapsuleShape>(r, 2 * half);
}

void BuildMesh(Proxy& p, const TriangleSoup* soup, bool convex) {
    p.primitive.kind = convex ? ShapeKind::ConvexMesh : ShapeKind::Mesh;
    if (!soup || soup->indices.empty()) return;
    if (convex) {
        auto hull = std::make_unique<btConvexHullShape>();
        // Passing false puts off the bounds update for each point; one recalculation after the
        // loop covers them all.
        for (Vec3 v : soup->vertices) hull->addPoint(ToBt(v * p.scale), false);
        hull->recalcLocalAabb();
        hull->setMargin(0.f);
        p.shape = std::move(hull);
        return;
    }
    auto storage = std::unique_ptr<ShapeStorage, ShapeStorageDeleter>(new ShapeStorage);
    for (Vec3 v : soup->vertices)
        for (int i = 0; i < 3; ++i) storage->vertices.push_back((v * p.scale)[i]);
    storage->indices.assign(soup->indices.begin(), soup->indices.end());
    // Takes pointers, not copies, so both arrays must be complete by now. Moving the storage into
    // the proxy later does not move the arrays.
    storage->mesh = std::make_unique<btTriangleIndexVertexArray>(
        int(storage->indices.size() / 3), storage->indices.data(), int(3 * sizeof(int)), int(soup->vertices.size()),
        storage->vertices.data(), int(3 * sizeof(btScalar)));
    p.shape = std::make_unique<btBvhTriangleMeshShape>(storage->mesh.get(), true);
    p.storage = std::move(storage);
}

void BuildTerrain(Proxy& p, const ShapeDesc& d) {
    p.primitive.kind = ShapeKind::Terrain;
    if (!d.grid) return;
    const HeightGrid& grid = *d.grid;
    auto storage = std::unique_ptr<ShapeStorage, ShapeStorageDeleter>(new ShapeStorage);
    // Starting from 0 means the range always includes 0: heights from 5 to 9 give 0 to 9. The
    // vertical offset below uses the middle of this same range, 4.5 here, so the two must change
    // together.
    float lowest = 0, highest = 0;
    for (float h : grid.heights) {
        float metres = h * d.size.y * p.scale.y;
        storage->heights.push_back(metres);
        lowest = std::min(lowest, metres);
        highest = std::max(highest, metres);
    }
    if (highest - lowest < kSmallest) highest = lowest + kSmallest;
    // The diagonal runs from a cell's lowest corner to its highest one, as SampleHeight assumes.
    auto shape = std::make_unique<btHeightfieldTerrainShape>(grid.columns, grid.rows, storage->heights.data(), lowest,
                                                             highest, 1, true);
    Vec3 extent = d.size * p.scale;
    // There is one cell fewer than samples, so 5 columns over 40 units are 10 apart; a grid needs
    // at least two each way. Y stays at 1 because the heights were scaled above.
    shape->setLocalScaling(btVector3(extent.x / float(grid.columns - 1), 1, extent.z / float(grid.rows - 1)));
    // Bullet centres the grid on its bounds; its corner belongs at the origin.
    p.centerOffset = Vec3(extent.x * 0.5f, (lowest + highest) * 0.5f, extent.z * 0.5f);
    p.shape = std::move(shape);
    p.storage = std::move(storage);
}

}  // namespace

// Rebuilds from the description and current scale. The centre offset set first holds for all kinds
// but terrain, which replaces it with its own.
void BuildShape(Proxy& p) {
    const ShapeDesc& d = p.desc;
    p.primitive = {};
    p.centerOffset = d.center * p.scale;
    switch (d.kind) {
        case ShapeKind::Box: {
            Vec3 half = glm::max(glm::abs(d.size * p.scale) * 0.5f, Vec3(kSmallest));
            p.primitive.kind = ShapeKind::Box;
            p.primitive.halfExtents = half;
            auto box = std::make_unique<btBoxShape>(ToBt(half));
            // Half the thinnest side caps the margin: a half extent of 0.004 gets 0.002 instead of
            // 0.01.
            box->setMargin(std::min(kBoxMargin, std::min({half.x, half.y, half.z}) * 0.5f));
            p.shape = std::move(box);
            break;
        }
        case ShapeKind::Sphere: {
            float r = std::max(d.radius * MaxAbs(p.scale), kSmallest);
            p.primitive.kind = ShapeKind::Sphere;
            p.primitive.radius = r;
            p.shape = std::make_unique<btSphereShape>(r);
            break;
        }
        case ShapeKind::Capsule: BuildCapsule(p, d.radius, d.height, d.direction); break;
        case ShapeKind::Mesh: BuildMesh(p, d.mesh, false); break;
        case ShapeKind::ConvexMesh: BuildMesh(p, d.mesh, true); break;
        case ShapeKind::Terrain: BuildTerrain(p, d); break;
    }
}

Bounds WorldBounds(const Proxy& p) {
    const Primitive& shape = p.primitive;
    Vec3 c = p.ShapeCenter();
    glm::mat3 r = glm::mat3_cast(p.rotation);
    Vec3 extent(0);
    switch (shape.kind) {
        case ShapeKind::Box:
            // Each rotated half axis adds its absolute reach. A box of half extents 0.5 turned 45
            // degrees about Y reaches 0.354 + 0.354, about 0.707, along X and Z.
            for (int i = 0; i < 3; ++i) extent += glm::abs(r[i]) * shape.halfExtents[i];
            return {c - extent, c + extent};
        case ShapeKind::Sphere: return {c - Vec3(shape.radius), c + Vec3(shape.radius)};
        case ShapeKind::Capsule:
            extent = glm::abs(r[shape.axis]) * shape.halfSegment + Vec3(shape.radius);
            return {c - extent, c + extent};
        default: break;
    }
    // With no shape there is nothing to measure, so the bounds shrink to the proxy's position.
    if (!p.shape) return {p.position, p.position};
    btVector3 lo, hi;
    p.shape->getAabb(MakeTransform(p.ShapeCenter(), p.rotation), lo, hi);
    return {FromBt(lo), FromBt(hi)};
}

}  // namespace eng::physics_detail
