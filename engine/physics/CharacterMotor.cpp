#include "engine/physics/CharacterMotor.h"

#include "engine/core/Log.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/internal/PhysicsWorld.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"

namespace eng {

using physics_detail::PhysicsWorld;

RECORD(CharacterMotorMovement) {
    FIELD(maxForwardSpeed);
    FIELD(maxSidewaysSpeed);
    FIELD(maxBackwardsSpeed);
    FIELD(maxGroundAcceleration);
    FIELD(maxAirAcceleration);
    FIELD(gravity);
    FIELD(maxFallSpeed);
    FIELD(velocity);
}

COMPONENT(CharacterMotor, Component) {
    FIELD(canControl);
    FIELD(inputMoveDirection);
    FIELD(movement);
}

void CharacterMotor::OnCreate() { PhysicsWorld::Get().AddMotor(this); }

void CharacterMotor::OnDisable() {
    if (auto* cc = GetComponent<CharacterController>()) cc->ClearVelocity();
}

void CharacterMotor::OnDestroy() {
    if (auto* world = PhysicsWorld::Existing()) world->RemoveMotor(this);
}

CharacterMotor::~CharacterMotor() {
    if (auto* world = PhysicsWorld::Existing()) world->RemoveMotor(this);
}

float CharacterMotor::MaxSpeedInDirection(Vec3 worldDirection) const {
    Vec3 local = glm::inverse(object().rotation()) * worldDirection;
    local.y = 0;
    float length = glm::length(local);
    if (length <= 1e-6f) return 0;
    local /= length;
    // The limits form an ellipse: sideways across, forward or backward along.
    float across = movement.maxSidewaysSpeed;
    float along = local.z > 0 ? movement.maxForwardSpeed : movement.maxBackwardsSpeed;
    auto term = [](float component, float limit) {
        if (component == 0) return 0.f;
        return limit > 0 ? (component / limit) * (component / limit) : std::numeric_limits<float>::infinity();
    };
    float denominator = term(local.x, across) + term(local.z, along);
    return denominator > 0 ? 1 / std::sqrt(denominator) : 0;
}

void CharacterMotor::UpdateMotion(float seconds) {
    if (!IsActiveAndEnabled() || seconds <= 0) return;
    auto* cc = GetComponent<CharacterController>();
    if (!cc || !cc->live()) {
        // A switched-off controller holds the character where it is.
        movement.velocity = Vec3(0);
        grounded = false;
        return;
    }
    if (physics_detail::RefuseNonFinite(GetObject(), "a move direction", inputMoveDirection))
        inputMoveDirection = Vec3(0);
    if (physics_detail::RefuseNonFinite(GetObject(), "a motor velocity", movement.velocity))
        movement.velocity = Vec3(0);

    Vec3 wanted = canControl ? Vec3(inputMoveDirection.x, 0, inputMoveDirection.z) : Vec3(0);
    float share = std::min(glm::length(wanted), 1.f);
    Vec3 desired(0);
    if (share > 0) {
        Vec3 direction = glm::normalize(wanted);
        desired = direction * MaxSpeedInDirection(direction) * share;
    }
    Vec3 velocity = movement.velocity;
    Vec3 horizontal(velocity.x, 0, velocity.z);
    float reach = (grounded ? movement.maxGroundAcceleration : movement.maxAirAcceleration) * seconds;
    Vec3 change = desired - horizontal;
    float changeLength = glm::length(change);
    if (changeLength > reach) change *= reach / changeLength;
    horizontal += change;

    float vertical = grounded ? std::min(velocity.y, 0.f) : velocity.y;
    vertical = std::max(vertical - movement.gravity * seconds, -movement.maxFallSpeed);

    Vec3 step = Vec3(horizontal.x, vertical, horizontal.z) * seconds;
    // On the ground it presses down far enough to follow steps and slopes down.
    float pressDown = grounded ? std::max(cc->stepOffset, glm::length(horizontal) * seconds) : 0.f;
    step.y -= pressDown;
    float heightBefore = object().position().y;
    uint32_t flags = cc->Move(step);
    bool onGround = (flags & kCollidedBelow) &&
                    cc->groundNormal().y >= std::cos(glm::radians(std::clamp(cc->slopeLimit, 0.f, 90.f))) - 1e-4f;
    if (grounded && !onGround && pressDown > 0) {
        // Walked off an edge: take back the press, which found no ground. Only
        // as far as it went down: a press stopped at once by something steep
        // (a body at the feet, the corner of a crate) took the member nowhere,
        // and taking back the whole press would fling it upward.
        float fallen = heightBefore - object().position().y;
        // What it went down beyond gravity's own step (vertical is not above zero on the ground).
        float pressed = std::clamp(fallen + vertical * seconds, 0.f, pressDown);
        if (pressed > 0) {
            object().SetPosition(object().position() + Vec3(0, pressed, 0));
            PhysicsWorld::Get().SyncOne(cc);
            cc->AddVelocity(Vec3(0, pressed / seconds, 0));
        }
    }
    grounded = onGround;
    movement.velocity = cc->velocity();
}

}  // namespace eng
