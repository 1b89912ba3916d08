#pragma once
// The target tests that the team AI and the friendly sniper share.
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "level/common/Game.h"

#include <cstdint>

namespace game::bot_targets {

/// Degrees either side of forward in which a target counts as ahead.
inline constexpr float kAttackAngle = 30;

/// The nearest visible enemy (tagged "Gangster" or "EveryonesEnemy") on the
/// layer mask within `radius` and `angle` of `self`'s forward; it becomes
/// `target`. False, leaving `target` alone, when there is none.
bool FindNearestEnemy(const Object& self, float radius, float angle, int layerMask, Ref<Object>& target);
/// A target strictly closer than `range`.
bool InRange(const Object& self, const Ref<Object>& target, float range);
/// A target strictly within kAttackAngle of `self`'s forward.
bool Ahead(const Object& self, const Ref<Object>& target);

}  // namespace game::bot_targets
