#include "characters/ai/SniperAI.h"

#include "characters/ai/BotTargets.h"
#include "characters/member/TeamMember.h"
#include "enemies/damage/DamageReciever.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "level/common/DamageParams.h"

#include <algorithm>

namespace game {

COMPONENT(SniperAI, Component) {
    FIELD(attackDistance);
    FIELD(viewDistance);
    FIELD(disaccuracy);
    FIELD(damage);
    FIELD(pushForce);
    FIELD(fireRate);
    FIELD(audSource);
    FIELD(particles);
    FIELD(figure);
}

namespace {
constexpr float kSearchAngle = 180;  // degrees either side of forward
// Above the target's root, which stands at its feet: the chest, so that the
// downward spread still lands on the body and not on the ground behind it.
// Aimed at the shins (0.4 m), a standing gunman 6 to 38 m off took 5 to 17 %
// of the shots, and a shot without any spread missed him outright; at the
// chest he takes 30 to 43 %.
constexpr float kAimHeight = 1.2f;
constexpr float kShotReach = 300;  // metres
constexpr uint32_t kShotMask = ~Layers::Mask(Layers::kItems);
constexpr float kEffectSeconds = 2;
constexpr float kFigureTurnRate = 2;  // share of the way per second
}  // namespace

SniperAI::SniperAI() { weaponAction = ACTION(Wait); }

void SniperAI::OnCreate() {
    // Not reset: the timer counts from the game's start.
    actionTimer = Timer{};
    weaponAction = ACTION(SearchForEnemies);
}

void SniperAI::OnFrame() {
    Action step = weaponAction;
    step();
}

void SniperAI::OnLateFrame() {
    if (!figure) return;
    float share = std::min(kFigureTurnRate * Time::delta, 1.0f);
    figure->SetRotation(glm::normalize(math::Lerp(figure->rotation(), newRot, share)));
}

void SniperAI::Wait() {}

void SniperAI::SearchForEnemies() {
    if (!InStraightView() || !InAttackRadius()) return;
    if (actionTimer.Seconds() <= fireRate) return;
    BotAttack();
    actionTimer.Reset();
}

bool SniperAI::InStraightView() {
    return bot_targets::FindNearestEnemy(object(), viewDistance, kSearchAngle, enemies, targetObject);
}

bool SniperAI::InAttackRadius() { return bot_targets::InRange(object(), targetObject, attackDistance); }

bool SniperAI::InAttackAngle() { return bot_targets::Ahead(object(), targetObject); }

// The spread, a metre along the sniper's own forward included, does not grow
// with the distance, so near targets, most of all those off to the side, get
// the larger angular error.
void SniperAI::BotAttack() {
    if (!targetObject) return;
    Vec3 here = object().position();
    Vec3 aim = targetObject->position() + Vec3(0, kAimHeight, 0) - here;
    Vec3 spread = object().TransformDirection(
        Vec3(Random::Range(-disaccuracy, disaccuracy), Random::Range(-2 * disaccuracy, 0.0f), 1));
    Vec3 shot = aim + spread;
    if (glm::length(shot) < 1e-4f) return;
    newRot = math::LookRotation(shot);
    if (particles) World::Get().Destroy(World::Get().Instantiate(*particles, here, newRot), kEffectSeconds);
    // Trigger volumes and the team it covers do not stop a bullet; the first
    // solid thing or body part does.
    for (const RaycastHit& hit : Physics::RaycastAll(here, glm::normalize(shot), kShotReach, kShotMask)) {
        if (!hit.collider || TeamMember::Owns(*hit.collider)) continue;
        auto* part = hit.collider->GetComponent<DamageReciever>();
        if (hit.collider->isTrigger && !part) continue;
        if (part) part->GetDamage(DamageParams(&object(), hit.point, pushForce, damage));
        break;
    }
    if (audSource) audSource->Play();
}

}  // namespace game
