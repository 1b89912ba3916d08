// Every scene load bakes the walkable mesh from the level's static geometry
// (layer Level), active or not, so that it covers every sector. What stands
// under a carving obstacle (a door's leaves, a gate's bars) is left out: the
// obstacle cuts it from the mesh while it is on, and an opened door lets the
// team walk through.
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/detail/NavCore.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"
#include "engine/scene/World.h"

namespace eng {
namespace {

/// The enabled colliders below the scene's carving obstacles.
std::vector<Collider*> MovingLevelParts() {
    std::vector<Collider*> parts;
    for (NavMeshObstacle* obstacle : World::Get().FindObjectsOfType<NavMeshObstacle>()) {
        if (!obstacle->carving) continue;
        for (Collider* collider : obstacle->object().GetComponentsInChildren<Collider>(true))
            if (collider->enabled()) parts.push_back(collider);
    }
    return parts;
}

NavMesh::TriangleSource& LevelTriangleSource() {
    static NavMesh::TriangleSource source = NavMesh::GatherLevelTriangles;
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

std::vector<Vec3> NavMesh::GatherLevelTriangles() {
    const std::vector<Collider*> moving = MovingLevelParts();
    for (Collider* collider : moving) collider->SetEnabled(false);
    std::vector<Vec3> triangles = Physics::GatherStaticTriangles(Layers::Mask(Layers::kLevel));
    for (Collider* collider : moving) collider->SetEnabled(true);
    return triangles;
}

void NavMesh::SetLevelTriangleSource(TriangleSource source) {
    LevelTriangleSource() = source ? std::move(source) : TriangleSource(GatherLevelTriangles);
}

}  // namespace eng
