#pragma once
// A capsule that moves only when told to, sliding along walls, climbing steps
// up to `stepOffset` and slopes up to `slopeLimit`. Its origin is at the feet
// when `center` is (0, height / 2, 0). Queries find it like any collider, and
// triggers never block it.
#include "engine/physics/Collider.h"

namespace eng {

enum CollisionFlags : uint32_t { kCollidedNone = 0, kCollidedSides = 1, kCollidedAbove = 2, kCollidedBelow = 4 };

class CharacterController : public Collider {
public:
    float radius = 0.4f;
    float height = 1.8f;
    Vec3 center{0, 0.9f, 0};
    float slopeLimit = 45;    // degrees; steeper ground is a wall
    float stepOffset = 0.3f;  // metres
    float skinWidth = 0.08f;  // metres; the gap kept to surfaces is a tenth of it

    /// Moves by `delta` metres and returns which sides touched. Does nothing
    /// when disabled or inactive.
    uint32_t Move(Vec3 delta);
    bool isGrounded() const { return grounded_; }
    uint32_t collisionFlags() const { return flags_; }
    /// The last move's real displacement per second of game time.
    Vec3 velocity() const { return velocity_; }
    /// Surface normal of the last ground touched.
    Vec3 groundNormal() const { return groundNormal_; }

    ShapeDesc Shape() const override;
    void OnDisable() override;

    // Used by the motor: makes the reported velocity zero, or adds a correction.
    void ClearVelocity() { velocity_ = Vec3(0); }
    void AddVelocity(Vec3 v) { velocity_ += v; }

private:
    bool grounded_ = false;
    uint32_t flags_ = kCollidedNone;
    Vec3 velocity_{0};
    Vec3 groundNormal_{0, 1, 0};
};

}  // namespace eng
