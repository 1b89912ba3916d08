// The navigation world: owns the mesh and the crowd, keeps the agents and
// obstacles in play, and runs them in the motor phase.
#include "engine/navigation/detail/NavCore.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/detail/MeshData.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

#include <DetourCrowd.h>

namespace eng::nav {
namespace {

constexpr int kMaxAgents = 128;
constexpr float kMaxAgentRadius = 2.0f;

// Keeps the order of the remaining items; an item that isn't listed changes nothing.
template <class T>
void Unlist(std::vector<T*>& list, T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

// Adding an item twice keeps its first place, so each agent is stepped once a frame.
template <class T>
void List(std::vector<T*>& list, T* item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

}  // namespace

NavCore& NavCore::Get() {
    // Never destroyed: components may still leave it during the program's exit.
    static NavCore* core = new NavCore();
    return *core;
}

// The hooks capture `this` and are not taken back here, so they rely on Get's instance living
// until the program ends.
NavCore::NavCore() {
    World& world = World::Get();
    world.AddHook(Phase::Motors, [this] { Step(Time::delta); });
    world.OnSceneUnload([this] { Clear(); });
    world.OnReset([this] { Clear(); });
}

NavCore::~NavCore() { DestroyCrowd(); }

dtNavMesh* NavCore::mesh() const { return mesh_ ? mesh_->mesh : nullptr; }
dtNavMeshQuery* NavCore::query() const { return mesh_ ? mesh_->query : nullptr; }
dtTileCache* NavCore::tileCache() const { return mesh_ ? mesh_->cache : nullptr; }

// A failed bake leaves no mesh at all, since the old one is cleared first. The new crowd is
// created before the agents hear of the mesh.
bool NavCore::Bake(const std::vector<Vec3>& triangles, const BakeSettings& settings) {
    Clear();
    mesh_ = BuildMeshData(triangles, settings);
    if (!mesh_) return false;
    CreateCrowd();
    for (NavMeshAgent* agent : agents_) agent->MeshChanged();
    return true;
}

void NavCore::Clear() {
    // Agents are told while the old crowd and mesh still exist.
    for (NavMeshAgent* agent : agents_) agent->MeshCleared();
    // The references belong to the tile cache about to be freed, so they are forgotten rather than
    // lifted one by one.
    for (NavMeshObstacle* obstacle : obstacles_) obstacle->carve_.ref = 0;
    // The crowd points into the mesh, so it goes first.
    DestroyCrowd();
    mesh_.reset();
}

void NavCore::CreateCrowd() {
    crowd_ = dtAllocCrowd();
    crowd_->init(kMaxAgents, kMaxAgentRadius, mesh_->mesh);
}

void NavCore::DestroyCrowd() {
    // Freeing a null crowd does nothing, which lets Clear run before the first bake.
    dtFreeCrowd(crowd_);
    crowd_ = nullptr;
}

void NavCore::AddAgent(NavMeshAgent* agent) { List(agents_, agent); }
void NavCore::RemoveAgent(NavMeshAgent* agent) { Unlist(agents_, agent); }

void NavCore::Step(float deltaSeconds) {
    // Bake and Clear set up and drop crowd and mesh together, so checking the mesh covers the
    // crowd too.
    if (!mesh_ || deltaSeconds <= 0) return;
    // Holes are cut before the crowd update, so agents steer over this frame's mesh.
    CarveObstacles(deltaSeconds);
    for (NavMeshAgent* agent : agents_) agent->BeforeStep();
    crowd_->update(deltaSeconds, nullptr);
    for (NavMeshAgent* agent : agents_) agent->AfterStep(deltaSeconds);
}

}  // namespace eng::nav
