#pragma once
// The physics service behind the components: one record per collider in the
// Bullet world, brought up to date lazily from the scene, the fixed-step loop,
// trigger contacts and the motors phase. Only the physics .cpp files use it.
#include "engine/core/Maths.h"
#include "engine/physics/Collider.h"
#include "engine/physics/internal/Primitive.h"
#include "engine/scene/Entity.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class btCollisionObject;
class btVector3;
class btQuaternion;
class btTransform;
class btCollisionShape;
class btRigidBody;
class btTypedConstraint;
class btCollisionWorld;
class btDiscreteDynamicsWorld;

namespace eng {
class CharacterJoint;
class CharacterMotor;
class Rigidbody;
}  // namespace eng

namespace eng::physics_detail {

enum class Kind : uint8_t { Static, Controller, Kinematic, Dynamic };

struct ShapeStorage;
struct ShapeStorageDeleter {
    void operator()(ShapeStorage* storage) const;
};

/// One collider as the physics world last saw it.
struct Proxy {
    Proxy();
    ~Proxy();

    Collider* collider = nullptr;
    Handle handle;
    uint64_t order = 0;  // creation order: ties in hits and contacts go by it
    bool isController = false;
    Rigidbody* body = nullptr;
    bool relink = true;  // look for the body again

    // The Bullet side.
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<ShapeStorage, ShapeStorageDeleter> storage;
    std::unique_ptr<btCollisionObject> object;  // a btRigidBody when `body` is set
    bool inWorld = false;
    bool hasBodyObject = false;
    int indexedLayer = -1;  // the layer list it sits in while in the world

    // What was pushed last.
    uint64_t poseStamp = 0;
    bool poseKnown = false;
    int layer = -1;
    bool trigger = false;
    Kind kind = Kind::Static;
    ShapeDesc desc;
    Vec3 scale{1};
    Vec3 position{0};  // the object's world pose
    Quat rotation{1, 0, 0, 0};
    Vec3 centerOffset{0};  // from the object's origin to the shape's centre, object frame, scaled
    Primitive primitive;   // exact dimensions of box, sphere and capsule shapes
    bool built = false;
    Vec3 builtScale{1};
    // Body settings last applied: mass, drag, angular drag; gravity, frozen, continuous.
    std::array<float, 3> bodyNumbers{-1, -1, -1};
    std::array<int8_t, 3> bodyFlags{-1, -1, -1};
    // Force and torque held for every substep of this step.
    Vec3 stepForce{0}, stepTorque{0};
    // Where a dynamic body's shape stood when the step began, for sweeps.
    Vec3 stepStartCenter{0};
    Quat stepStartRotation{1, 0, 0, 0};

    /// The shape's centre in world space.
    Vec3 ShapeCenter() const { return position + rotation * centerOffset; }
    btRigidBody* rigid() const;
};

struct Contact {
    Collider* collider;
    Vec3 normal;  // pushes the asking shape out
    float depth;  // metres of overlap, >= 0
};

struct SweepResult {
    bool hit = false;
    float fraction = 1;
    Vec3 normal{0};
    Vec3 point{0};
    Collider* collider = nullptr;
};

class PhysicsWorld {
public:
    /// The service, made (with its frame hooks) at first use.
    static PhysicsWorld& Get();
    /// Nullptr until something has used physics.
    static PhysicsWorld* Existing();

    void AddCollider(Collider* collider);
    void RemoveCollider(Collider* collider);
    /// The colliders of this object look for their body again.
    void RelinkBodies(const Object* object, const Rigidbody* gone = nullptr);
    void AddMotor(CharacterMotor* motor);
    void RemoveMotor(CharacterMotor* motor);
    void AddJoint(CharacterJoint* joint);
    void RemoveJoint(CharacterJoint* joint);

    /// Pushes every changed collider to Bullet: poses, layers, activation,
    /// trigger flags, shapes and body settings.
    void Sync();
    /// What queries need, quickly: poses, layers, activation and trigger flags.
    void SyncForQuery();
    /// Pushes one collider whose object the caller has just moved.
    void SyncOne(Collider* collider);
    /// A collider went live or dead or changed its trigger flag: the next
    /// query looks at every collider.
    void CollidersChanged() { collidersChanged_ = true; }
    void Step(float seconds);
    btDiscreteDynamicsWorld& dynamicsWorld();
    void SetGravity(Vec3 gravity);
    Vec3 gravity() const { return gravity_; }

    // Layer-pair table.
    bool LayersCollide(int a, int b) const;
    void SetLayersCollide(int a, int b, bool collide);

    // For queries and the controller.
    btCollisionWorld& collisionWorld();
    const std::vector<std::unique_ptr<Proxy>>& proxies() const { return proxies_; }
    static Proxy* ProxyOf(const btCollisionObject* object);
    static Proxy* ProxyOf(const Collider* collider);
    /// The proxies in the world on these layers, listed as they entered it;
    /// a query that looks at few colliders scans them instead of the broadphase.
    void InWorldOnLayers(uint32_t mask, std::vector<Proxy*>& out) const;
    /// How many proxies are in the world on these layers.
    size_t CountOnLayers(uint32_t mask) const;
    /// Solid colliders that a capsule at this place overlaps (not itself, not
    /// triggers, only layers that touch `layer`).
    std::vector<Contact> CapsuleContacts(const Proxy& self, Vec3 center, Quat rotation, float radius, float halfSegment,
                                         int layer);
    /// The first solid collider a capsule meets on its way from one centre to another.
    SweepResult SweepCapsule(const Proxy& self, Vec3 from, Vec3 to, Quat rotation, float radius, float halfSegment,
                             int layer);
    bool inMotorPhase() const { return inMotorPhase_; }

private:
    PhysicsWorld();
    ~PhysicsWorld();
    void CreateBulletWorld();
    void DestroyBulletWorld();
    void ResetAll();
    void InstallHooks();
    void RunMotors();
    void RunFixedSteps();

    void SyncProxy(Proxy& p);
    void Relink(Proxy& p);
    bool ReadPose(Proxy& p);
    void Rebuild(Proxy& p);
    void PushPose(Proxy& p, bool teleport);
    void AddToWorld(Proxy& p);
    void RemoveFromWorld(Proxy& p);
    void DropObject(Proxy& p);
    void ApplyBodySettings(Proxy& p);
    Kind KindOf(const Proxy& p) const;

    void SyncJoints();
    void DropJointsOf(const Proxy& p);
    void ApplyPendingRequests();
    int SubstepsFor(float seconds) const;
    void WriteBackBodies();
    void CollectTriggerContacts();
    void DeliverTriggerContacts();

    struct Joint;
    struct Pair {
        uint64_t listener, other;  // entity ids
        // NOLINTNEXTLINE(modernize-use-nullptr): the defaulted compare
        auto operator<=>(const Pair&) const = default;
    };
    struct Delivery {
        Handle listener, other;
        bool enter;
    };
    struct Bullet;

    // What a query looks at first, side by side for speed: one entry per proxy, in the same order.
    struct Watch {
        const Object* object;
        const Collider* collider;
        Proxy* proxy;
    };

    std::unique_ptr<Bullet> bullet_;
    std::vector<std::unique_ptr<Proxy>> proxies_;
    std::vector<Watch> watches_;
    std::array<std::vector<Proxy*>, 32> byLayer_;  // in-world proxies, by the layer they entered with
    uint64_t queryStamp_ = 0;                      // the scene stamp at the last query sync
    uint64_t layerStamp_ = 0;                      // the layer stamp at the last full query sync
    bool relinkPending_ = true;                    // colliders or bodies came or went since then
    bool collidersChanged_ = true;                 // one went live or dead or changed its trigger flag since then
    std::vector<Object*> posed_;                   // scratch: objects whose pose changed
    void CheckWatch(const Watch& w);
    void SyncMoved();
    std::vector<CharacterMotor*> motors_;
    std::vector<std::unique_ptr<Joint>> joints_;
    std::array<uint32_t, 32> collides_{};  // bit b of row a: layers a and b touch
    Vec3 gravity_{0, -9.81f, 0};
    double accumulator_ = 0;
    uint64_t nextOrder_ = 0;
    bool inMotorPhase_ = false;
    std::vector<Pair> touching_;  // sorted; the pairs that touched at the last step
    std::vector<Delivery> deliveries_;
};

btVector3 ToBt(Vec3 v);
btQuaternion ToBt(Quat q);
btTransform MakeTransform(Vec3 position, Quat rotation);
Vec3 FromBt(const btVector3& v);
Quat FromBt(const btQuaternion& q);
/// Builds the shape of a collider for its description and scale: sets the
/// record's shape, storage, primitive and centre offset (no shape for an empty mesh).
void BuildShape(Proxy& p);
/// A ray (unit direction) against one collider: the distance to its surface and the normal there.
bool RayAgainst(const Proxy& p, Vec3 origin, Vec3 direction, float maxDistance, float& distance, Vec3& normal);
/// The world-space bounds of a collider's shape as last pushed.
Bounds WorldBounds(const Proxy& p);

/// Logs a refused non-finite value naming the object; true when the value is bad.
bool RefuseNonFinite(const Object* object, const char* what, Vec3 value);
bool IsFinite(Vec3 v);
bool IsFinite(Quat q);

}  // namespace eng::physics_detail
