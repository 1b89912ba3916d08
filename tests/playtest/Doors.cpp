// `doors`: loads each level and asks the walkable mesh for a way through
// every door, opened, from a step before it to a step past it. A doorway
// that the bake erodes shut leaves the team's bots standing in front of it.
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/scene/World.h"
#include "missions/doors/CellDoor.h"
#include "missions/doors/GenericDoor.h"
#include "missions/doors/SectorDoor.h"
#include "tests/playtest/Commands.h"

#include <fmt/format.h>

#include <cstdio>

namespace playtest {
namespace {

/// The levels a player walks through.
const std::vector<std::string> kLevels = {"Prologue", "Shelter", "Works", "Quarry", "Yard", "SetPieces", "Range"};

/// Metres before and past a door's plane that the way is asked between.
constexpr float kDoorStep = 1.5f;
/// A way through may bend around the leaf and the jambs, but not go round
/// by another room: longer than this many times the straight line, it fails.
constexpr float kDetourFactor = 1.5f;
/// How far a side of the door may lie from the mesh (m).
constexpr float kSideSnap = 0.6f;
/// Where the doorway is looked through: above thresholds and steps (m).
constexpr float kWaistHeight = 1;

/// Every object of the scene, active or not, carrying a component T.
template <class T>
void Collect(std::vector<eng::Object*>& out) {
    for (auto& root : eng::World::Get().roots())
        for (T* component : root->GetComponentsInChildren<T>(true)) out.push_back(&component->object());
}

std::vector<eng::Object*> Doors() {
    std::vector<eng::Object*> doors;
    Collect<game::GenericDoor>(doors);
    Collect<game::CellDoor>(doors);
    Collect<game::SectorDoor>(doors);
    return doors;
}

/// Every door counts as open: their carving obstacles are lifted.
void OpenEveryDoor() {
    for (auto& root : eng::World::Get().roots())
        for (eng::NavMeshObstacle* obstacle : root->GetComponentsInChildren<eng::NavMeshObstacle>(true))
            obstacle->SetEnabled(false);
}

/// Whether a segment passes through a triangle (either side).
bool Crosses(eng::Vec3 from, eng::Vec3 to, eng::Vec3 a, eng::Vec3 b, eng::Vec3 c) {
    const eng::Vec3 direction = to - from, ab = b - a, ac = c - a;
    const eng::Vec3 p = glm::cross(direction, ac);
    const float determinant = glm::dot(ab, p);
    if (std::abs(determinant) < 1e-9f) return false;
    const eng::Vec3 t = from - a;
    const float u = glm::dot(t, p) / determinant;
    const eng::Vec3 q = glm::cross(t, ab);
    const float v = glm::dot(direction, q) / determinant;
    const float along = glm::dot(ac, q) / determinant;
    return u >= 0 && v >= 0 && u + v <= 1 && along >= 0 && along <= 1;
}

/// Whether level geometry stands across a door's middle: a door set against
/// a wall for show leads nowhere. `level` is what the scene's bake was made
/// of, every sector shown or not, without the door's carved parts.
bool LeadsNowhere(const eng::Object& door, eng::Vec3 across, const std::vector<eng::Vec3>& level) {
    const eng::Vec3 waist = door.position() + eng::Vec3(0, kWaistHeight, 0);
    for (size_t i = 0; i + 2 < level.size(); i += 3)
        if (Crosses(waist - across, waist + across, level[i], level[i + 1], level[i + 2])) return true;
    return false;
}

/// What is wrong with the way through a door, or nothing.
std::string CheckDoor(const eng::Object& door) {
    const eng::Vec3 across = door.forward() * kDoorStep;
    eng::NavMeshHit before, past;
    if (!eng::NavMesh::SamplePosition(door.position() - across, kSideSnap, before))
        return "no walkable ground a step before it";
    if (!eng::NavMesh::SamplePosition(door.position() + across, kSideSnap, past))
        return "no walkable ground a step past it";
    eng::NavPath path;
    eng::NavMesh::CalculatePath(before.position, past.position, eng::NavMesh::kAllAreas, path);
    if (path.status != eng::NavPathStatus::Complete) return "the walkable mesh does not cross its doorway";
    const float straight = glm::distance(before.position, past.position);
    if (path.Length() > straight * kDetourFactor)
        return fmt::format("the only way through goes round, {:.1f} m for {:.1f} m", path.Length(), straight);
    return {};
}

}  // namespace

int CheckDoors(const DoorsOptions& options) {
    DriverOptions driverOptions = options.driver;
    driverOptions.firstScene.clear();
    Driver driver(driverOptions);
    if (!driver.started()) {
        std::printf("FAILED doors: the game did not start\n");
        return 1;
    }
    const std::vector<std::string>& levels = options.scenes.empty() ? kLevels : options.scenes;
    int doors = 0, shut = 0, forShow = 0;
    // The level as the load's bake saw it, before the level hid its other sectors.
    std::vector<eng::Vec3> baked;
    eng::NavMesh::SetLevelTriangleSource([&baked] { return baked = eng::NavMesh::GatherLevelTriangles(); });
    for (const std::string& level : levels) {
        if (!eng::World::Get().LoadSceneNow(level)) {
            std::printf("FAILED doors: the scene %s did not load\n", level.c_str());
            return 1;
        }
        driver.Frames(1);
        OpenEveryDoor();
        driver.Frames(1);
        for (eng::Object* door : Doors()) {
            ++doors;
            if (LeadsNowhere(*door, door->forward() * kDoorStep, baked)) {
                ++forShow;
                continue;
            }
            const std::string fault = CheckDoor(*door);
            if (fault.empty()) continue;
            ++shut;
            const eng::Vec3 at = door->position();
            std::printf("FAILED doors %s: %s at (%.2f, %.2f, %.2f): %s\n", level.c_str(), door->Path().c_str(), at.x,
                        at.y, at.z, fault.c_str());
        }
    }
    eng::NavMesh::SetLevelTriangleSource(nullptr);
    std::printf("checked %d doors in %zu scenes (%d set against a wall): %d shut to the team\n", doors, levels.size(),
                forShow, shut);
    return shut == 0 ? 0 : 1;
}

}  // namespace playtest
