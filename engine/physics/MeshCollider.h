#pragma once
#include "engine/physics/Collider.h"

#include <functional>
#include <string>

namespace eng {

/// Triangles from a model (`model: Models/X`, `mesh: Name`) or given at run
/// time. A solid mesh is for static level geometry; `convex` wraps the points
/// in their hull, which bodies may carry too.
class MeshCollider : public Collider {
public:
    std::string model;
    std::string mesh;
    bool convex = false;

    /// Replaces the triangles (local frame, three indices per triangle).
    void SetTriangles(std::vector<Vec3> vertices, std::vector<uint32_t> indices);
    const TriangleSoup* triangles() const { return soup_.get(); }
    ShapeDesc Shape() const override;

    /// Finds a named mesh of a model; set by the model service. Returns false
    /// when there is no such model or mesh.
    using ModelMeshSource = std::function<bool(const std::string& model, const std::string& mesh, TriangleSoup& out)>;
    static void SetModelMeshSource(ModelMeshSource source);

    void OnCreate() override;

private:
    std::shared_ptr<const TriangleSoup> soup_;
    uint32_t version_ = 0;
};

}  // namespace eng
