#pragma once
// The crowd's handling of one agent, in the engine's types. Slots are the
// crowd's agent numbers; every call takes a live slot.
#include "engine/core/Maths.h"
#include "engine/navigation/detail/NavCore.h"

#include <vector>

namespace eng::nav::crowd {

/// What the crowd needs to know of an agent's body and drive.
struct AgentShape {
    float radius, height, speed, acceleration;
};

/// A new crowd agent standing at a mesh point; -1 when the crowd is full.
int Add(const MeshPoint& at, const AgentShape& shape);
void Remove(int slot);
void Reshape(int slot, const AgentShape& shape);
/// Where the agent stands and on which polygon.
MeshPoint Where(int slot);
/// False once the mesh under the agent has gone (carved or rebuilt away).
bool Walking(int slot);
/// Follows a polygon corridor, which starts under the agent, to the target.
void Follow(int slot, const MeshPoint& target, const std::vector<PolyRef>& corridor);
/// Drops the target and the speed at once.
void Halt(int slot);
/// Drops the target; the agent slows to a stand at its acceleration.
void Release(int slot);
/// Moves toward a point along the mesh surface, stopping at its edges.
Vec3 Slide(int slot, Vec3 to);
Vec3 DesiredVelocity(int slot);
/// The distance along the next corners; true when they reach the path's end.
bool DistanceToEnd(int slot, float& distance);

}  // namespace eng::nav::crowd
