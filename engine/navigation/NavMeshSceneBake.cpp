// Every scene load bakes the walkable mesh from the level's static geometry
// (layer Level), active or not, so that it covers every sector.
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/detail/NavCore.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"
#include "engine/scene/World.h"

namespace eng {
namespace {

/// The level's static colliders, as triangles.
std::vector<Vec3> GatherLevelTriangles() { return Physics::GatherStaticTriangles(Layers::Mask(Layers::kLevel)); }

NavMesh::TriangleSource& LevelTriangleSource() {
    static NavMesh::TriangleSource source = GatherLevelTriangles;
    return source;
}

/// Bakes the scene's mesh from its level triangles, for the agent size that
/// characters have.
void BakeSceneNavMesh(const std::vector<Vec3>& levelTriangles) { NavMesh::Bake(levelTriangles, BakeSettings{}); }

const bool kInstalled = [] {
    nav::NavCore::Get();
    World::Get().OnSceneLoaded([] { BakeSceneNavMesh(LevelTriangleSource()()); });
    return true;
}();

}  // namespace

void NavMesh::SetLevelTriangleSource(TriangleSource source) {
    LevelTriangleSource() = source ? std::move(source) : TriangleSource(GatherLevelTriangles);
}

}  // namespace eng
