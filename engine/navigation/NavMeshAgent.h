#pragma once
// A character that walks the navigation mesh: it follows paths, avoids other
// agents, and moves its object's root in the motor phase.
#include "engine/core/Maths.h"
#include "engine/navigation/FreshOnCopy.h"
#include "engine/navigation/NavPath.h"
#include "engine/scene/Component.h"

#include <cstdint>

namespace eng {
namespace nav {
class NavCore;
}

/// Walks its object over the navigation mesh toward a destination, with
/// acceleration, turning and avoidance of other agents.
class NavMeshAgent : public Component {
public:
    /// Top speed (m/s), turn rate (degrees/s) and acceleration (m/s²).
    float speed = 3.5f;
    float angularSpeed = 120;
    float acceleration = 8;
    /// The agent stops this far before the end of its path.
    float stoppingDistance = 0;
    float radius = 0.35f;
    float height = 1.8f;
    /// Slows down toward the end of the path instead of running through it.
    bool autoBraking = true;
    /// Off, the object keeps the yaw that code gives it.
    bool updateRotation = true;
    /// Off, the agent simulates (nextPosition) without moving its object.
    bool updatePosition = true;
    int areaMask = -1;

    ~NavMeshAgent() override;

    /// Plans a path at once to the target, snapped to the mesh from up to 6 m.
    /// A stopped agent keeps standing. False when no path can be found.
    bool SetDestination(Vec3 target);
    /// The end of the current path (the snapped destination).
    Vec3 destination() const { return state_.destination; }
    bool hasPath() const { return state_.hasPath; }
    /// Paths are computed at once, so none is ever pending.
    bool pathPending() const { return false; }
    NavPathStatus pathStatus() const { return state_.hasPath ? state_.status : NavPathStatus::Invalid; }
    /// Along the path to its end; 0 without a path.
    float remainingDistance() const;
    /// The corners from the agent to the end of its path.
    NavPath path() const;
    /// Follows the end of a computed path and lifts a stop; an empty path leaves
    /// the agent standing.
    bool SetPath(const NavPath& path);
    void ResetPath();

    /// Halts at once and keeps the path; only Resume, SetPath or disabling lift it.
    void Stop();
    void Resume();
    bool isStopped() const { return state_.stopped; }

    /// The real velocity of the last step, and the one the path asked for.
    Vec3 velocity() const { return state_.velocity; }
    Vec3 desiredVelocity() const;
    /// Where the simulation has the agent (the object's position unless
    /// updatePosition is off).
    Vec3 nextPosition() const;
    bool isOnNavMesh() const { return state_.slot >= 0; }

    /// Teleports to the point snapped to the mesh; keeps the destination.
    bool Warp(Vec3 position);
    /// Moves directly by an offset, sliding along the mesh edges, also while stopped.
    void Move(Vec3 offset);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class nav::NavCore;

    // Called by the navigation world around each crowd step and mesh change.
    void BeforeStep();
    void AfterStep(float deltaSeconds);
    void MeshChanged();
    void MeshCleared();

    bool Place(Vec3 position);
    void Unplace();
    void Follow();
    void Turn(float deltaSeconds);
    void CheckArrival();
    void WritePosition(Vec3 position);
    void RememberPose();
    bool Refuses(Vec3 point, const char* operation) const;

    struct AgentState {
        int slot = -1;  // in the crowd; -1 while off the mesh
        bool hasPath = false;
        bool stopped = false;
        bool warnedOffMesh = false;
        NavPathStatus status = NavPathStatus::Invalid;
        Vec3 requested{0};    // the destination as asked for
        Vec3 destination{0};  // and as snapped to the mesh
        Vec3 velocity{0};
        Vec3 stepStart{0};
        // The pose this agent last left its object in, to tell code's writes from its own.
        Vec3 writtenPosition{0};
        uint64_t writtenStamp = 0;
    };
    FreshOnCopy<AgentState> state_;
};

}  // namespace eng
