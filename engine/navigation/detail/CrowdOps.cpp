// One agent's part of the crowd.
#include "engine/navigation/detail/CrowdOps.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include <type_traits>

namespace eng::nav::crowd {
namespace {

// Corridors are passed to Detour as raw arrays of its own type, so a build with 64-bit references
// must fail here.
static_assert(std::is_same_v<PolyRef, dtPolyRef>, "polygon references are 32 bits");

/// Look this many radii around for neighbours, and along the path for shortcuts.
constexpr float kCollisionRangeRadii = 12;
constexpr float kPathOptimisationRadii = 30;
constexpr float kSeparationWeight = 2;

// Dereferences without a check: a crowd must exist, and a slot must come from Add.
dtCrowd& Crowd() { return *NavCore::Get().crowd(); }
dtCrowdAgent& Agent(int slot) { return *Crowd().getEditableAgent(slot); }

dtCrowdAgentParams Params(const AgentShape& shape) {
    dtCrowdAgentParams p{};
    p.radius = shape.radius;
    p.height = shape.height;
    p.maxAcceleration = shape.acceleration;
    p.maxSpeed = shape.speed;
    // Both ranges grow with the agent: a radius of 0.35 m looks 4.2 m around for neighbours and
    // 10.5 m ahead for shortcuts.
    p.collisionQueryRange = shape.radius * kCollisionRangeRadii;
    p.pathOptimizationRange = shape.radius * kPathOptimisationRadii;
    p.separationWeight = kSeparationWeight;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION |
                    DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    return p;
}

Vec3 ToVec(const float* v) { return {v[0], v[1], v[2]}; }

}  // namespace

// Gives -1 both without a crowd and when the crowd is full.
int Add(const MeshPoint& at, const AgentShape& shape) {
    if (!NavCore::Get().crowd()) return -1;
    const dtCrowdAgentParams params = Params(shape);
    return Crowd().addAgent(&at.position.x, &params);
}

void Remove(int slot) { Crowd().removeAgent(slot); }

void Reshape(int slot, const AgentShape& shape) {
    const dtCrowdAgentParams params = Params(shape);
    Crowd().updateAgentParameters(slot, &params);
}

// The corridor's first polygon is the one the agent stands on, so it belongs with the current
// position and can start a search.
MeshPoint Where(int slot) {
    const dtCrowdAgent& agent = Agent(slot);
    return {agent.corridor.getFirstPoly(), ToVec(agent.npos)};
}

bool Walking(int slot) { return Agent(slot).state == DT_CROWDAGENT_STATE_WALKING; }

// Installs a finished corridor directly instead of requesting a target, which Detour would search
// for over later updates. The corridor must not be empty and must start at the agent's polygon.
void Follow(int slot, const MeshPoint& target, const std::vector<PolyRef>& corridor) {
    dtCrowdAgent& agent = Agent(slot);
    agent.corridor.setCorridor(&target.position.x, corridor.data(), static_cast<int>(corridor.size()));
    agent.targetRef = corridor.back();
    dtVcopy(agent.targetPos, &target.position.x);
    // These fields together tell the crowd that the target is settled, with no queued search or
    // replan to wait for.
    agent.targetState = DT_CROWDAGENT_TARGET_VALID;
    agent.targetPathqRef = DT_PATHQ_INVALID;
    agent.targetReplan = false;
    agent.targetReplanTime = 0;
    // A corridor that ends in another polygon than the target's did not reach it.
    agent.partial = corridor.back() != target.poly;
}

// Dropping the target alone would let the agent coast to rest, so the velocities are zeroed as
// well.
void Halt(int slot) {
    Crowd().resetMoveTarget(slot);
    dtCrowdAgent& agent = Agent(slot);
    dtVset(agent.vel, 0, 0, 0);
    dtVset(agent.nvel, 0, 0, 0);
    dtVset(agent.dvel, 0, 0, 0);
    agent.desiredSpeed = 0;
}

void Release(int slot) { Crowd().resetMoveTarget(slot); }

// The move is clipped to the walkable surface. The result must be copied to npos, which the crowd
// and Where read as the position.
Vec3 Slide(int slot, Vec3 to) {
    dtCrowdAgent& agent = Agent(slot);
    agent.corridor.movePosition(&to.x, NavCore::Get().query(), Crowd().getFilter(agent.params.queryFilterType));
    dtVcopy(agent.npos, agent.corridor.getPos());
    return ToVec(agent.npos);
}

Vec3 DesiredVelocity(int slot) { return ToVec(Agent(slot).dvel); }

// Adds up the legs to the known corners: 3 m and then 4 m give 7. The crowd holds only the next
// few corners, so the sum is valid only if the last one is flagged as the path's end. With no
// corners it returns true and 0.
bool DistanceToEnd(int slot, float& distance) {
    const dtCrowdAgent& agent = Agent(slot);
    distance = 0;
    if (agent.targetState != DT_CROWDAGENT_TARGET_VALID) return false;
    Vec3 from = ToVec(agent.npos);
    for (int i = 0; i < agent.ncorners; ++i) {
        const Vec3 corner = ToVec(&agent.cornerVerts[i * 3]);
        distance += glm::length(corner - from);
        from = corner;
    }
    return agent.ncorners == 0 || (agent.cornerFlags[agent.ncorners - 1] & DT_STRAIGHTPATH_END) != 0;
}

}  // namespace eng::nav::crowd
