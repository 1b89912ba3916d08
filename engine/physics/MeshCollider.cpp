/*
 * Supplies a collider's triangles, handed over at run time or loaded by name through one shared
 * source function, with both paths ending in SetTriangles, which checks the indices and raises the
 * version that Shape reports.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"

namespace eng {

COMPONENT(MeshCollider, Collider) {
    FIELD(model);
    FIELD(mesh);
    FIELD(convex);
}

namespace {
MeshCollider::ModelMeshSource& Source() {
    // Built on first use, so a static initialiser in another file can install its function at any
    // point of start-up.
    static MeshCollider::ModelMeshSource source;
    return source;
}
}  // namespace

void MeshCollider::SetModelMeshSource(ModelMeshSource source) { Source() = std::move(source); }

void MeshCollider::SetTriangles(std::vector<Vec3> vertices, std::vector<uint32_t> indices) {
    auto soup = std::make_shared<TriangleSoup>();
    soup->vertices = std::move(vertices);
    soup->indices = std::move(indices);
    // Drops an incomplete last triangle: 7 indices give 7 / 3 * 3 = 6.
    soup->indices.resize(soup->indices.size() / 3 * 3);
    for (uint32_t index : soup->indices) {
        if (index >= soup->vertices.size()) {
            Log::Error("MeshCollider on {}: triangle index {} beyond {} vertices; mesh dropped", object().Path(), index,
                       soup->vertices.size());
            // The previous mesh goes too, and the version still rises so that the change shows.
            soup_.reset();
            ++version_;
            return;
        }
    }
    soup_ = std::move(soup);
    ++version_;
}

void MeshCollider::OnCreate() {
    // Triangles set before creation win over the named model. Loading comes before
    // Collider::OnCreate so that the mesh is there at registration; after a failed load the
    // collider registers without one.
    if (!soup_ && !model.empty()) {
        TriangleSoup loaded;
        if (Source() && Source()(model, mesh, loaded)) {
            SetTriangles(std::move(loaded.vertices), std::move(loaded.indices));
        } else {
            Log::Error("MeshCollider on {}: no mesh '{}' in model '{}'", object().Path(), mesh, model);
        }
    }
    Collider::OnCreate();
}

ShapeDesc MeshCollider::Shape() const {
    ShapeDesc d;
    d.kind = convex ? ShapeKind::ConvexMesh : ShapeKind::Mesh;
    d.mesh = soup_.get();
    d.version = version_;
    return d;
}

}  // namespace eng
