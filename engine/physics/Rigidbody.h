#pragma once
// A body that moves the colliders of its own object: dynamic bodies are moved
// by the simulation and drive their object after each step; kinematic bodies
// follow their object. Only the first collider of the object takes part.
#include "engine/core/Maths.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"
#include "engine/scene/Enum.h"

namespace eng {

class Collider;

KV_ENUM(ForceMode, Force, Impulse, VelocityChange)

class Rigidbody : public Component {
public:
    float mass = 1;  // kg
    float drag = 0;  // per second, on linear speed
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    bool freezeRotation = false;
    /// Sweeps the body between steps so a fast one cannot pass through thin geometry.
    bool continuousCollision = false;

    /// Force: newtons over the next step; Impulse: newton-seconds (divided by
    /// mass); VelocityChange: metres per second, whatever the mass. Kinematic
    /// bodies ignore them; a body just created or just made dynamic takes them.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    /// The same for turning: newton-metres, or radians per second for VelocityChange.
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);

    /// Metres per second; zero for a kinematic body.
    Vec3 velocity() const;
    void SetVelocity(Vec3 velocity);
    /// Radians per second, about world axes.
    Vec3 angularVelocity() const;
    void SetAngularVelocity(Vec3 velocity);
    /// Places the body (and its object) there at the next step.
    void MovePosition(Vec3 position);
    void MoveRotation(Quat rotation);
    /// A dynamic body that has come to rest.
    bool IsSleeping() const;
    void WakeUp();
    /// The collider this body moves, if any.
    Collider* collider() const;

    void OnCreate() override;
    void OnDestroy() override;
    ~Rigidbody() override;

    // Requests held until the next step; read by the physics world.
    struct Pending {
        Vec3 force{0}, impulse{0}, velocityChange{0};
        Vec3 torque{0}, torqueImpulse{0}, angularVelocityChange{0};
        bool setVelocity = false, setAngularVelocity = false;
        Vec3 velocity{0}, angularVelocity{0};
        bool movePosition = false, moveRotation = false;
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
        bool wake = false;
        bool any = false;  // something above was asked for
    };
    Pending& pending() { return pending_; }
    /// Latest simulated velocities, kept by the physics world.
    Vec3 simulatedVelocity{0}, simulatedAngularVelocity{0};
    bool simulatedSleeping = false;
    /// The physics world's record of the collider this body moves.
    ProxyLink link;

private:
    bool Refuse(const char* what, Vec3 value) const;
    Pending pending_;
};

}  // namespace eng
