/*
 * Answers perception and movement questions from positions, tags and physics queries, and leaves
 * acting on the answers to the caller. The searches put their find in the shared enemy and return
 * whether there was one. A failed search leaves the earlier find in place, so enemy is meaningful
 * only after a true result and before the next search. FoundEnemy and FoundBotEnemy run the same
 * search with different tag tests.
 */
#include "level/queries/AIHelper.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"

namespace game {

namespace {

// Only the level layer blocks sight, so characters on other layers do not hide one another.
constexpr uint32_t kSightMask = Layers::Mask(Layers::kLevel);
constexpr const char* kMemberTag = "Player";
constexpr const char* kAnyonesTargetTag = "EveryonesEnemy";
constexpr const char* kInactiveTargetTag = "EveryonesEnemyInactive";

Vec3 Eye(Vec3 feet) { return feet + Vec3(0, AIHelper::kEyeHeight, 0); }

// The unused second parameter gives both tests the one signature that FoundTarget takes as a
// function pointer.
bool IsMember(const std::string& tag, const std::string&) { return tag == kMemberTag; }

bool IsBotTarget(const std::string& tag, const std::string& faction) {
    return tag == kAnyonesTargetTag || tag == faction;
}

}  // namespace

// The comparison is strict, so a stopping distance of 0 is never reached, even on the exact spot.
bool AIHelper::ArrivedAtPosition(Vec3 ai, Vec3 target, float stoppingDist) {
    return math::Distance(ai, target) < stoppingDist;
}

// The angle is measured from forward to one side: 60 accepts targets up to 60 degrees either way,
// a cone 120 degrees wide.
bool AIHelper::InViewAngle(const Object& ai, const Object& enemyToSee, float angle) {
    return math::Angle(ai.forward(), enemyToSee.position() - ai.position()) < angle;
}

bool AIHelper::FoundTarget(const Object& ai, float radius, float angle, uint32_t layer,
                           bool (*wanted)(const std::string&, const std::string&), const std::string& extra) {
    // Starting at radius also drops a collider that reaches into the sphere while its object's
    // position lies outside: with radius 10, an object 10.4 away is not taken.
    float best = radius;
    bool found = false;
    // Gunmen look for members on the layers of every other gunman too: the tag
    // is asked first, so a crowd costs no overlap tests.
    auto isWanted = [&](const Collider& c) { return wanted(c.object().tag, extra); };
    for (Collider* collider : Physics::OverlapSphere(ai.position(), radius, layer, isWanted)) {
        Object& target = collider->object();
        // A hit means that level geometry stands between the two eye points. Both ends are raised
        // so that low cover and the floor do not block the line.
        if (Physics::Linecast(Eye(target.position()), Eye(ai.position()), kSightMask)) continue;
        if (!InViewAngle(ai, target, angle)) continue;
        float distance = math::Distance(target.position(), ai.position());
        // Of two equally distant targets, the one met first stays.
        if (distance >= best) continue;
        enemy = Ref<Object>(&target);
        found = true;
        best = distance;
    }
    return found;
}

bool AIHelper::FoundEnemy(const Object& ai, float radius, float angle, uint32_t layer) {
    return FoundTarget(ai, radius, angle, layer, &IsMember, {});
}

bool AIHelper::FoundBotEnemy(const Object& ai, float radius, float angle, uint32_t layer, const std::string& tag) {
    return FoundTarget(ai, radius, angle, layer, &IsBotTarget, tag);
}

// Walls and view angle play no part here. Candidates are gathered per collider, so an object with
// several colliders in the sphere can be listed more than once and is then likelier to be drawn.
bool AIHelper::FindRandomEnemyInRadius(const Object& ai, float radius, uint32_t layer, const std::string& selfTag) {
    std::vector<Object*> candidates;
    for (Collider* collider : Physics::OverlapSphere(ai.position(), radius, layer)) {
        Object& target = collider->object();
        if (target.tag != selfTag && target.tag != kInactiveTargetTag) candidates.push_back(&target);
    }
    if (candidates.empty()) return false;
    enemy = Ref<Object>(candidates[Random::Range(0, int(candidates.size()))]);
    return true;
}

Vec3 AIHelper::FindSafePlace(const Object& ai, const Object& currentTarget, const Object& patrolPoints) {
    if (patrolPoints.childCount() == 0) return ai.position();
    Vec3 away = ai.position() - currentTarget.position();
    // The random pick is the fallback, kept when no point passes the tests below.
    Object* taken = patrolPoints.GetChild(Random::Range(0, patrolPoints.childCount()));
    float best = 0;
    for (auto& child : patrolPoints.children()) {
        Vec3 toPoint = child->position() - ai.position();
        // With the target to the west, away points east: a point to the north-east is 45 degrees
        // off and qualifies, one due north is 90 off and does not. Among those that qualify, the
        // farthest from the AI wins, not the farthest from the target.
        if (math::Angle(away, toPoint) >= 90) continue;
        float distance = math::Distance(child->position(), ai.position());
        if (distance <= best) continue;
        taken = child.get();
        best = distance;
    }
    return taken->position();
}

Vec3 AIHelper::GetProbablisticPositionOf(const Object& target) {
    RaycastHit hit;
    // A hit lies on the look ray, so it is at eye height when the target looks level, while the
    // fallback below is the target's own position.
    if (Physics::Raycast(Eye(target.position()), target.forward(), hit, kHeadingReach, kSightMask)) return hit.point;
    return target.position();
}

// Both failures return null, which the caller must handle. The draw covers all points, so the one
// the bot stands at can come up again.
Object* AIHelper::GetNextPatrolPoint(const Object* patrolPoints, const Object& ai) {
    if (!patrolPoints) {
        Log::Warning("{}: Probably bot don't get pp's yet", ai.Path());
        return nullptr;
    }
    if (patrolPoints->childCount() == 0) {
        Log::Error("{}: Bot can't get random PP. Trying to get first PP", patrolPoints->Path());
        return nullptr;
    }
    return patrolPoints->GetChild(Random::Range(0, patrolPoints->childCount()));
}

// A null currentPoint excludes nothing. When the current point is the only one, the result is
// null.
Object* AIHelper::GetRandomPatrolPoint(const Object& patrolPoints, const Object* currentPoint) {
    std::vector<Object*> others;
    for (auto& child : patrolPoints.children())
        if (child.get() != currentPoint) others.push_back(child.get());
    if (others.empty()) return nullptr;
    return others[Random::Range(0, int(others.size()))];
}

}  // namespace game
