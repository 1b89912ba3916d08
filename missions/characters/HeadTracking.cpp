/*
 * Turns a head a fraction of the way to its goal at each step, starting from the rotation the
 * caller kept from the step before.
 */
#include "missions/characters/HeadTracking.h"

#include "engine/scene/World.h"

#include <algorithm>

namespace game {

Object* HeadTracking::FindTarget() { return eng::World::Get().Find(kTargetName); }

void HeadTracking::Track(const Object& body, const Ref<Object>& head, const Ref<Object>& headTarget,
                         Quat& lastHeadRotation, float& headAngle, const HeadTurn& turn, float deltaSeconds) {
    if (!head || !headTarget) return;
    const Vec3 toTarget = headTarget->position() - head->position();
    headAngle = math::Angle(toTarget, body.forward());
    if (headAngle >= kGiveUpAngle) {
        const float t = std::clamp(deltaSeconds * turn.returnRate, 0.0f, 1.0f);
        // The animation has just posed the head, so its current rotation is the goal here, and
        // lastHeadRotation is where the head really was.
        head->SetRotation(glm::normalize(math::Slerp(lastHeadRotation, head->rotation(), t)));
    } else {
        const Vec3 eye = headTarget->position() + Vec3(0, kEyeHeight, 0) - head->position();
        const Quat goal = math::LookRotation(eye) * math::Euler(turn.boneCorrection);
        // At turnRate 20, a frame of 0.025 s covers half the way; the clamp keeps frames over 0.05
        // s from overshooting.
        const float t = std::clamp(deltaSeconds * turn.turnRate, 0.0f, 1.0f);
        head->SetRotation(glm::normalize(math::Slerp(lastHeadRotation, goal, t)));
    }
    lastHeadRotation = head->rotation();
}

}  // namespace game
