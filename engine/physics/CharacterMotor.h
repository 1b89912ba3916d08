#pragma once
// The game's walker on top of a character controller: it accelerates toward
// the wanted direction, limits speed by facing, applies gravity and moves the
// controller once a frame, in the motors phase.
#include "engine/core/Maths.h"
#include "engine/scene/Component.h"

namespace eng {

class CharacterController;

/// Speeds in metres per second, accelerations in metres per second squared.
struct CharacterMotorMovement {
    float maxForwardSpeed = 5;
    float maxSidewaysSpeed = 5;
    float maxBackwardsSpeed = 5;
    float maxGroundAcceleration = 30;
    float maxAirAcceleration = 20;
    float gravity = 10;
    float maxFallSpeed = 20;
    /// The motor's present velocity; writable (zero stops the character).
    Vec3 velocity{0};
};

class CharacterMotor : public Component {
public:
    /// While false the wanted direction counts as zero; gravity goes on. Separate from `enabled`.
    bool canControl = true;
    /// World space; its length (up to 1) is the share of top speed. Stays until rewritten.
    Vec3 inputMoveDirection{0};
    CharacterMotorMovement movement;
    /// Standing on walkable ground after the last move.
    bool grounded = false;

    /// Top speed along a world direction, blending the limits by facing.
    float MaxSpeedInDirection(Vec3 worldDirection) const;
    /// One motor step; the physics service calls it in the motors phase.
    void UpdateMotion(float seconds);

    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;
    ~CharacterMotor() override;

private:
    CharacterController* controller_ = nullptr;
};

}  // namespace eng
