/*
 * Searches for a bot's enemy through AIHelper, then tests the target the caller keeps for distance
 * and heading.
 */
#include "characters/ai/BotTargets.h"

#include "level/queries/AIHelper.h"

namespace game::bot_targets {

namespace {
constexpr const char* kEnemyTag = "Gangster";
}

bool FindNearestEnemy(const Object& self, float radius, float angle, int layerMask, Ref<Object>& target) {
    if (!AIHelper::FoundBotEnemy(self, radius, angle, static_cast<uint32_t>(layerMask), kEnemyTag)) return false;
    // The search leaves its find in a static shared by callers, so it is copied out at once.
    target = AIHelper::enemy.get();
    return true;
}

bool InRange(const Object& self, const Ref<Object>& target, float range) {
    return target && math::Distance(self.position(), target->position()) < range;
}

bool Ahead(const Object& self, const Ref<Object>& target) {
    // The empty check must come first: it guards the dereference.
    return target && AIHelper::InViewAngle(self, *target, kAttackAngle);
}

}  // namespace game::bot_targets
