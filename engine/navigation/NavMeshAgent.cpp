/*
 * Ties a scene object to a slot in the Detour crowd and keeps the two positions in step. Planning
 * is done here: a target is snapped, a corridor of polygons is searched at once, and the crowd is
 * given the result to follow. Around each crowd step, BeforeStep takes in what other code did to
 * the object and AfterStep writes the simulated pose back. The slot, the path flags and the last
 * written pose in state_ link these parts; a slot of -1 means that the agent is off the mesh, and
 * calls that need the crowd check for it first.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/core/Log.h"
#include "engine/navigation/detail/CrowdOps.h"
#include "engine/navigation/detail/NavCore.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"

namespace eng {

// These are the tuning values; the runtime state in state_ is not among them.
COMPONENT(NavMeshAgent, Component) {
    FIELD(speed);
    FIELD(angularSpeed);
    FIELD(acceleration);
    FIELD(stoppingDistance);
    FIELD(radius);
    FIELD(height);
    FIELD(autoBraking);
    FIELD(updateRotation);
    FIELD(updatePosition);
    FIELD(areaMask);
}

namespace {

using nav::MeshPoint;
using nav::NavCore;

/// A destination this close to the last one keeps the path and its progress (m).
constexpr float kSameDestination = 1e-3f;
/// Code that moves the object by less than this has not moved it (m).
constexpr float kWrittenTolerance = 1e-4f;
/// The end of a path counts as reached this close, whatever the stopping distance (m).
constexpr float kArrivalDistance = 0.05f;
/// Slower than this (m/s) the agent stands and keeps its yaw.
constexpr float kTurnSpeed = 0.1f;

std::string Describe(Vec3 v) { return fmt::format("({}, {}, {})", v.x, v.y, v.z); }

}  // namespace

// Unplace does nothing when the slot is already -1, so it may follow an earlier OnDisable.
NavMeshAgent::~NavMeshAgent() {
    NavCore::Get().RemoveAgent(this);
    Unplace();
}

// ------------------------------------------------------------ enabling

void NavMeshAgent::OnEnable() {
    // Registers even without a mesh, so that a later bake can place the agent. The pose is
    // remembered even if placing fails; otherwise the first BeforeStep would take it for a move
    // made by code.
    NavCore::Get().AddAgent(this);
    state_.stopped = false;
    if (NavCore::Get().baked()) Place(object().position());
    RememberPose();
}

// Drops the path and lifts a stop, so an agent that is enabled again stands without a destination
// until it is given one.
void NavMeshAgent::OnDisable() {
    NavCore::Get().RemoveAgent(this);
    Unplace();
    state_.hasPath = false;
    state_.stopped = false;
    state_.velocity = Vec3(0);
}

void NavMeshAgent::OnDestroy() { OnDisable(); }

// The old slot number is forgotten, not removed: Place starts with Unplace, which would otherwise
// remove that number from the crowd that exists now. The path flag survives, so Follow can plan to
// the same destination on the changed mesh.
void NavMeshAgent::MeshChanged() {
    state_.slot = -1;
    if (!Place(object().position())) return;
    Follow();
}

void NavMeshAgent::MeshCleared() {
    state_.slot = -1;
    state_.hasPath = false;
    state_.velocity = Vec3(0);
}

// Gives up the old slot before looking for a new one, so after any failure the agent has none.
// Success also moves the object to the snapped point. The off-mesh warning is not repeated until a
// placement has succeeded.
bool NavMeshAgent::Place(Vec3 position) {
    Unplace();
    NavCore& core = NavCore::Get();
    core.LiftStaleHoles();
    MeshPoint at;
    if (!core.Snap(position, nav::kPlacementSnap, areaMask, at)) {
        if (!state_.warnedOffMesh && core.baked())
            Log::Warning("Navigation: agent {} at {} is off the mesh", object().Path(), Describe(position));
        state_.warnedOffMesh = true;
        return false;
    }
    state_.slot = nav::crowd::Add(at, {radius, height, speed, acceleration});
    if (state_.slot < 0) {
        Log::Warning("Navigation: agent {} finds the crowd full", object().Path());
        return false;
    }
    state_.warnedOffMesh = false;
    // Velocity is measured from here, so the jump to the snapped point does not count as walking.
    state_.stepStart = at.position;
    WritePosition(at.position);
    return true;
}

// The crowd may be gone already, and Remove would dereference it.
void NavMeshAgent::Unplace() {
    if (state_.slot >= 0 && NavCore::Get().crowd()) nav::crowd::Remove(state_.slot);
    state_.slot = -1;
}

// ------------------------------------------------------------ paths

bool NavMeshAgent::Refuses(Vec3 point, const char* operation) const {
    if (nav::IsFinite(point)) return false;
    Log::Error("Navigation: agent {} refused {} to {}: not a number", object().Path(), operation, Describe(point));
    return true;
}

bool NavMeshAgent::SetDestination(Vec3 target) {
    if (Refuses(target, "a destination") || !IsActiveAndEnabled() || state_.slot < 0) return false;
    // Compares with the point asked for, not the snapped one. For a target 0.3 m off the mesh the
    // snapped point would differ each time, and a caller repeating it every frame would replan
    // every frame.
    if (state_.hasPath && math::Distance(target, state_.requested) < kSameDestination) return true;
    NavCore& core = NavCore::Get();
    core.LiftStaleHoles();
    MeshPoint start = nav::crowd::Where(state_.slot), goal;
    std::vector<nav::PolyRef> corridor;
    bool partial = false;
    if (!core.Snap(target, nav::kDestinationSnap, areaMask, goal) ||
        !core.Corridor(start, goal, areaMask, corridor, partial))
        return false;
    // State is written once both searches have succeeded, so a failed call leaves the previous
    // path in force. A stopped agent stores the goal without moving; Resume plans to it from where
    // the agent then stands.
    state_.requested = target;
    state_.destination = goal.position;
    state_.status = partial ? NavPathStatus::Partial : NavPathStatus::Complete;
    state_.hasPath = true;
    if (!state_.stopped) nav::crowd::Follow(state_.slot, goal, corridor);
    return true;
}

// Plans again from the present position to the stored destination, after a warp, a resume or a
// mesh change. The goal is snapped anew because its polygon may have changed. If no corridor is
// found, the path is dropped.
void NavMeshAgent::Follow() {
    if (state_.slot < 0 || !state_.hasPath || state_.stopped) return;
    NavCore& core = NavCore::Get();
    MeshPoint start = nav::crowd::Where(state_.slot), goal;
    std::vector<nav::PolyRef> corridor;
    bool partial = false;
    if (!core.Snap(state_.destination, nav::kDestinationSnap, areaMask, goal) ||
        !core.Corridor(start, goal, areaMask, corridor, partial)) {
        state_.hasPath = false;
        return;
    }
    nav::crowd::Follow(state_.slot, goal, corridor);
}

// Uses the last corner alone and plans its own way there; the other corners are not followed.
bool NavMeshAgent::SetPath(const NavPath& path) {
    if (!IsActiveAndEnabled()) return false;
    if (path.corners.empty() || path.status == NavPathStatus::Invalid) {
        ResetPath();
        return false;
    }
    const bool wasStopped = state_.stopped;
    state_.stopped = false;
    // Must be worked out before SetDestination, which overwrites the requested point. For an
    // unchanged goal that call returns early without starting the crowd, so an agent that was
    // stopped needs the Follow below.
    const bool same = state_.hasPath && math::Distance(path.corners.back(), state_.requested) < kSameDestination;
    if (!SetDestination(path.corners.back())) return false;
    if (same && wasStopped) Follow();
    return true;
}

// A stop stays in force. Release lets a moving agent brake, where Halt would freeze it.
void NavMeshAgent::ResetPath() {
    if (!IsActiveAndEnabled()) return;
    state_.hasPath = false;
    if (state_.slot >= 0) nav::crowd::Release(state_.slot);
}

// Corners are not stored: each call plans a fresh route from the current position. The status is
// the one found when the destination was set, so it agrees with pathStatus().
NavPath NavMeshAgent::path() const {
    NavPath route;
    if (!state_.hasPath || state_.slot < 0) return route;
    NavCore::Get().Plan(nextPosition(), state_.destination, areaMask, route);
    if (!route.empty()) route.status = state_.status;
    return route;
}

// Plans a whole route on each call; keep the result if it is needed several times.
float NavMeshAgent::remainingDistance() const { return path().Length(); }

// The crowd loses its target, but hasPath and the destination stay for Resume to plan from.
void NavMeshAgent::Stop() {
    if (!IsActiveAndEnabled()) return;
    state_.stopped = true;
    state_.velocity = Vec3(0);
    if (state_.slot >= 0) nav::crowd::Halt(state_.slot);
}

void NavMeshAgent::Resume() {
    if (!IsActiveAndEnabled() || !state_.stopped) return;
    state_.stopped = false;
    Follow();
}

// ------------------------------------------------------------ moving

Vec3 NavMeshAgent::desiredVelocity() const {
    if (state_.slot < 0 || !state_.hasPath || state_.stopped) return Vec3(0);
    return nav::crowd::DesiredVelocity(state_.slot);
}

Vec3 NavMeshAgent::nextPosition() const {
    return state_.slot >= 0 ? nav::crowd::Where(state_.slot).position : object().position();
}

bool NavMeshAgent::Warp(Vec3 position) {
    if (Refuses(position, "a warp")) return false;
    if (!IsActiveAndEnabled()) {
        // A disabled agent still warps, to wherever the mesh is nearest.
        MeshPoint at;
        object().SetPosition(NavCore::Get().Snap(position, nav::kPlacementSnap, areaMask, at) ? at.position : position);
        return true;
    }
    // A failed warp leaves the object where it is and the agent without a slot. Remembering the
    // pose keeps BeforeStep from trying again until code moves the object.
    if (!Place(position)) {
        RememberPose();
        return false;
    }
    Follow();
    return true;
}

// Slide keeps the crowd's target, so a walking agent continues along its path afterwards.
void NavMeshAgent::Move(Vec3 offset) {
    if (Refuses(offset, "a move") || !IsActiveAndEnabled() || state_.slot < 0) return;
    WritePosition(nav::crowd::Slide(state_.slot, nextPosition() + offset));
}

void NavMeshAgent::WritePosition(Vec3 position) {
    if (updatePosition) object().SetPosition(position);
    RememberPose();
}

// Call after each write the agent makes to its object; a missed call would make BeforeStep see
// that write as foreign. The stamp shows that something was written, the position how far it
// moved.
void NavMeshAgent::RememberPose() {
    state_.writtenPosition = object().position();
    state_.writtenStamp = object().poseStamp();
}

// ------------------------------------------------------------ the motor phase

void NavMeshAgent::BeforeStep() {
    if (object().poseStamp() != state_.writtenStamp) {
        const Vec3 now = object().position();
        // Code moved the object (or a parent): that is a warp, however far.
        const bool moved = !nav::IsFinite(now) || math::Distance(now, state_.writtenPosition) > kWrittenTolerance;
        // A write that only turned the object is just remembered. An agent without a slot uses any
        // write as a chance to get back on the mesh. A successful Warp remembers the pose itself.
        if (!(moved || state_.slot < 0) || !Warp(now)) RememberPose();
    }
    if (state_.slot < 0) return;
    // The crowd stops walking an agent that has lost its polygon, so it is placed again. That can
    // fail and clear the slot, hence the second check.
    if (!nav::crowd::Walking(state_.slot) && Place(nextPosition())) Follow();
    if (state_.slot < 0) return;
    // Sent before each step, so changes to the public fields take effect without a setter.
    nav::crowd::Reshape(state_.slot, {radius, height, speed, acceleration});
    // Taken after any warp or new placement, so the velocity covers the crowd step alone.
    state_.stepStart = nextPosition();
}

// The velocity comes first because Turn and CheckArrival read it: 0.07 m in 0.02 s gives 3.5 m/s.
// The pose is remembered after turning, so the agent's own rotation is not mistaken for a write by
// code.
void NavMeshAgent::AfterStep(float deltaSeconds) {
    if (state_.slot < 0) {
        state_.velocity = Vec3(0);
        return;
    }
    const Vec3 at = nextPosition();
    state_.velocity = (at - state_.stepStart) / deltaSeconds;
    if (updatePosition) object().SetPosition(at);
    if (updateRotation) Turn(deltaSeconds);
    RememberPose();
    if (state_.hasPath && !state_.stopped) CheckArrival();
}

void NavMeshAgent::Turn(float deltaSeconds) {
    const Vec2 flat(state_.velocity.x, state_.velocity.z);
    if (glm::length(flat) < kTurnSpeed) return;
    const Quat rotation = object().rotation();
    // Yaw 0 faces +z and 90 faces +x: a velocity of (1, 0, 0) gives atan2(1, 0) = 90 degrees. At
    // 120 degrees/s, a 0.02 s step turns by at most 2.4.
    const float heading = std::atan2(flat.x, flat.y) * math::kRadToDeg;
    const float yaw = math::EulerAngles(rotation).y;
    object().SetRotation(math::WithYaw(rotation, math::MoveTowardsAngle(yaw, heading, angularSpeed * deltaSeconds)));
}

void NavMeshAgent::CheckArrival() {
    float remaining = 0;
    // No answer while the end of the path is still beyond the corners that the crowd knows.
    if (!nav::crowd::DistanceToEnd(state_.slot, remaining)) return;
    // The crowd itself slows down into the very end; before a stopping
    // distance, braking starts early enough to halt there.
    float reach = kArrivalDistance;
    if (stoppingDistance > kArrivalDistance) {
        const float speedNow = glm::length(state_.velocity);
        // Adds the braking distance v² / 2a: at 3.5 m/s and 8 m/s², 12.25 / 16 = 0.77, so a
        // stopping distance of 2 triggers at about 2.77 m. The test on acceleration avoids a
        // division by zero.
        reach = stoppingDistance + (autoBraking && acceleration > 0 ? speedNow * speedNow / (2 * acceleration) : 0);
    }
    if (remaining > reach) return;
    state_.hasPath = false;
    nav::crowd::Release(state_.slot);
}

}  // namespace eng
