#pragma once
#include "engine/core/Maths.h"
#include "engine/scene/ClassWide.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "level/common/Game.h"

#include <string>

namespace game {

/// Perception and navigation questions of the enemies, the team AI and the
/// friendly sniper: arrival, view cones, the nearest visible target, where to
/// flee, where a target is heading, the next patrol point.
class AIHelper {
public:
    AIHelper() = delete;

    static constexpr float kEyeHeight = 1.5f;   // sight lines run this high above the feet
    static constexpr float kHeadingReach = 20;  // metres looked ahead for where a target heads

    /// The target found by the last successful search; read right after it.
    static inline ClassWide<Ref<Object>> enemy{};

    static bool ArrivedAtPosition(Vec3 ai, Vec3 target, float stoppingDist);
    /// Strictly inside the cone of `angle` degrees around ai's forward.
    static bool InViewAngle(const Object& ai, const Object& enemyToSee, float angle);
    /// The nearest visible collider tagged "Player" within radius on the mask.
    static bool FoundEnemy(const Object& ai, float radius, float angle, uint32_t layer);
    /// The same for colliders tagged "EveryonesEnemy" or `tag`.
    static bool FoundBotEnemy(const Object& ai, float radius, float angle, uint32_t layer, const std::string& tag);
    static bool FindRandomEnemyInRadius(const Object& ai, float radius, uint32_t layer, const std::string& selfTag);
    /// The farthest patrol point on the side away from the target, else a random one.
    static Vec3 FindSafePlace(const Object& ai, const Object& currentTarget, const Object& patrolPoints);
    /// Where the target's look meets the level, or its own position.
    static Vec3 GetProbablisticPositionOf(const Object& target);
    static Object* GetNextPatrolPoint(const Object* patrolPoints, const Object& ai);
    static Object* GetRandomPatrolPoint(const Object& patrolPoints, const Object* currentPoint);

private:
    static bool FoundTarget(const Object& ai, float radius, float angle, uint32_t layer,
                            bool (*wanted)(const std::string& tag, const std::string& extra), const std::string& extra);
};

}  // namespace game
