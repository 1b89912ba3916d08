// Carving obstacles into the tile cache. Holes are cut in the motor phase and
// lifted at once: an obstacle switched off leaves no hole even for the code
// that switched it off. The cache queues a limited number of requests between
// updates, so a full queue is flushed and the request tried again.
#include "engine/core/Log.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/detail/MeshData.h"
#include "engine/navigation/detail/NavCore.h"
#include "engine/scene/Object.h"

#include <DetourNavMesh.h>
#include <DetourTileCache.h>

namespace eng::nav {
namespace {

/// An update builds one tile; this bounds a flush of a badly stuck cache.
constexpr int kMaxFlushRounds = 4096;
/// Moves smaller than this in a frame count as standing still (m).
constexpr float kStillDistance = 1e-3f;

bool WantsHole(const NavMeshObstacle& obstacle) { return obstacle.carving && obstacle.IsActiveAndEnabled(); }

Vec3 WorldCentre(const NavMeshObstacle& obstacle) { return obstacle.object().TransformPoint(obstacle.center); }

template <class Request>
dtStatus WithRoom(NavCore& core, Request request) {
    dtStatus status = request();
    if (dtStatusDetail(status, DT_BUFFER_TOO_SMALL)) {
        core.FlushTileCache();
        status = request();
    }
    return status;
}

}  // namespace

void NavCore::AddObstacle(NavMeshObstacle* obstacle) {
    if (std::find(obstacles_.begin(), obstacles_.end(), obstacle) == obstacles_.end()) obstacles_.push_back(obstacle);
}

void NavCore::RemoveObstacle(NavMeshObstacle* obstacle) {
    obstacles_.erase(std::remove(obstacles_.begin(), obstacles_.end(), obstacle), obstacles_.end());
    if (obstacle->carve_.ref == 0) return;
    Lift(*obstacle);
    FlushTileCache();
}

void NavCore::FlushTileCache() {
    if (!mesh_) return;
    bool upToDate = false;
    for (int round = 0; round < kMaxFlushRounds && !upToDate; ++round) mesh_->cache->update(0, mesh_->mesh, &upToDate);
}

void NavCore::LiftStaleHoles() {
    bool lifted = false;
    for (NavMeshObstacle* obstacle : obstacles_) {
        if (obstacle->carve_.ref == 0 || WantsHole(*obstacle)) continue;
        Lift(*obstacle);
        lifted = true;
    }
    if (lifted) FlushTileCache();
}

void NavCore::CarveObstacles(float deltaSeconds) {
    for (NavMeshObstacle* obstacle : obstacles_) {
        NavMeshObstacle& o = *obstacle;
        const Vec3 at = WorldCentre(o);
        if (!WantsHole(o) || !IsFinite(at)) {
            Lift(o);
            continue;
        }
        if (o.carve_.fresh) {
            // Newly switched on, it counts as standing still where it is.
            o.carve_.fresh = false;
            o.carve_.lastSeenAt = at;
            o.carve_.stillSeconds = o.carvingTimeToStationary;
        }
        const bool moved = math::Distance(at, o.carve_.lastSeenAt) > kStillDistance;
        o.carve_.lastSeenAt = at;
        o.carve_.stillSeconds = moved ? 0 : o.carve_.stillSeconds + deltaSeconds;
        if (o.carve_.ref != 0 && math::Distance(at, o.carve_.carvedAt) > o.carvingMoveThreshold) Lift(o);
        const bool settled = !o.carveOnlyStationary || o.carve_.stillSeconds >= o.carvingTimeToStationary;
        if (o.carve_.ref == 0 && settled) Cut(o, at);
    }
    FlushTileCache();
}

void NavCore::Cut(NavMeshObstacle& obstacle, Vec3 at) {
    const Object& object = obstacle.object();
    const Vec3 scale = glm::abs(object.lossyScale());
    dtTileCache& cache = *mesh_->cache;
    // The baked mesh keeps an agent radius from walls; the cache cuts holes
    // exactly, so the shape grows by that radius to keep agents as far off.
    const float margin = mesh_->settings.agentRadius;
    dtObstacleRef ref = 0;
    const dtStatus status = WithRoom(*this, [&] {
        if (obstacle.shape == NavObstacleShape::Box) {
            const Vec3 half = glm::abs(obstacle.size) * scale * 0.5f + Vec3(margin, 0, margin);
            const float yaw = math::EulerAngles(object.rotation()).y * math::kDegToRad;
            return cache.addBoxObstacle(&at.x, &half.x, yaw, &ref);
        }
        const float height = std::abs(obstacle.height) * scale.y;
        const Vec3 base = at - Vec3(0, height * 0.5f, 0);
        const float radius = std::abs(obstacle.radius) * std::max(scale.x, scale.z) + margin;
        return cache.addObstacle(&base.x, radius, height, &ref);
    });
    if (dtStatusFailed(status)) {
        Log::Warning("Navigation: obstacle {} can't carve: the mesh has no room for more obstacles", object.Path());
        return;
    }
    obstacle.carve_.ref = ref;
    obstacle.carve_.carvedAt = at;
}

void NavCore::Lift(NavMeshObstacle& obstacle) {
    if (obstacle.carve_.ref == 0) return;
    if (mesh_) {
        const dtObstacleRef ref = obstacle.carve_.ref;
        WithRoom(*this, [&] { return mesh_->cache->removeObstacle(ref); });
    }
    obstacle.carve_.ref = 0;
}

}  // namespace eng::nav
