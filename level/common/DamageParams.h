#pragma once
#include "engine/core/Maths.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "level/common/Game.h"

namespace game {

/// One hit, from whoever dealt it to whatever was hit. Travels by direct call
/// of a damage receiver or as the value of the "GetDamage" message; a receiver
/// that passes a hit on builds a new one rather than changing this.
struct DamageParams {
    DamageParams() = default;
    DamageParams(Ref<Object> source, Vec3 hitPoint, float push, float damage)
        : shootSource(source), hitPoint(hitPoint), pushForce(push), damage(damage) {}

    /// The camera holder for the player's shots, the shooter for bots and
    /// enemies, the grenade for a blast. Receivers read its tag and position.
    Ref<Object> shootSource;
    Vec3 hitPoint{0};  // world space
    float pushForce = 0;
    float damage = 0;  // health points
};

}  // namespace game
