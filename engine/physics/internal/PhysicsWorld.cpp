/*
 * Mirrors the scene's colliders, bodies and joints in a Bullet world and steps it at the game's
 * fixed rate. A registered collider has a Proxy that owns its Bullet object, and SyncProxy
 * rebuilds, re-adds or moves that object when the scene differs. A step syncs proxies, then
 * joints, applies the requests bodies hold, simulates in pieces, writes poses back to the scene
 * and then handles trigger contacts. SyncForQuery brings proxies up to date for queries at a lower
 * cost. A reset discards the Bullet world but keeps the proxies, which are rebuilt at the next
 * sync.
 */
#include "engine/physics/internal/PhysicsWorld.h"

#include "engine/core/Log.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/CharacterMotor.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

#include <btBulletDynamicsCommon.h>

namespace eng::physics_detail {
namespace {

// Lets Existing answer without creating the world, which matters to components destroyed before it
// exists or after it is gone.
PhysicsWorld* g_instance = nullptr;

// The smallest fixed step the game uses (the pause menu's is 0.001 s); a
// stall cannot run more steps than this in one frame.
constexpr float kMinFixedStep = 0.0002f;
// At the smallest step of 0.0002 s this covers 0.12 s of game time in one frame.
constexpr int kMaxStepsPerFrame = 600;
constexpr int kSolverIterations = 20;  // keeps ragdoll joints tight at high speed
// A step is cut so that no body moves further than this in one piece: fast
// ragdolls keep their joints and do not tunnel.
constexpr float kMaxTravelPerSubstep = 0.15f;
// Together with the travel limit this covers 1.2 m of movement per step; beyond that the pieces
// grow longer.
constexpr int kMaxSubsteps = 8;

// Broadphase groups. Triggers and static shapes make no pairs among
// themselves; trigger contacts come from explicit tests after each step.
constexpr int kGroupDynamic = btBroadphaseProxy::DefaultFilter;
constexpr int kGroupStatic = btBroadphaseProxy::StaticFilter;
constexpr int kGroupKinematic = btBroadphaseProxy::KinematicFilter;
constexpr int kGroupController = btBroadphaseProxy::CharacterFilter;

// A ragdoll bone never collides with the colliders of the character that
// carries it (an enemy's root collider, say).
bool CarriedBy(const Proxy* moving, const Proxy* other) {
    // Only a dynamic collider against a non-dynamic one qualifies, so two bones can still collide.
    // The walk starts at the parent, which leaves out colliders on the bone's own object.
    if (!moving || !other || moving->kind != Kind::Dynamic || other->kind == Kind::Dynamic) return false;
    const Object* holder = other->collider->GetObject();
    for (const Object* o = moving->collider->GetObject()->parent(); o; o = o->parent())
        if (o == holder) return true;
    return false;
}

// Contacts between bodies also respect the layer-pair table.
struct LayerFilter : btOverlapFilterCallback {
    // Bullet asks this when two bounding boxes begin to overlap and keeps the pair if the answer
    // is yes. A later change of layer or table therefore needs the object to be removed and added
    // again.
    const PhysicsWorld* world = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        // Both sides must accept the other's group; a trigger's mask of 0 is enough to refuse
        // every pair.
        if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) ||
            !(b->m_collisionFilterGroup & a->m_collisionFilterMask))
            return false;
        auto* oa = static_cast<const btCollisionObject*>(a->m_clientObject);
        auto* ob = static_cast<const btCollisionObject*>(b->m_clientObject);
        if (!world->LayersCollide(oa->getUserIndex(), ob->getUserIndex())) return false;
        const Proxy* pa = PhysicsWorld::ProxyOf(oa);
        const Proxy* pb = PhysicsWorld::ProxyOf(ob);
        return !CarriedBy(pa, pb) && !CarriedBy(pb, pa);
    }
};

// A root object has depth 0 and its child 1. WriteBackBodies sorts by this.
int DepthOf(const Object& o) {
    int depth = 0;
    for (const Object* p = o.parent(); p; p = p->parent()) ++depth;
    return depth;
}

// Destroyed components can still be in the list, so they are passed over and a later body can take
// their place.
Rigidbody* FirstBody(const Object& o) {
    for (auto& c : o.components())
        if (!c->lifecycle().destroyed)
            if (auto* body = dynamic_cast<Rigidbody*>(c.get())) return body;
    return nullptr;
}

}  // namespace

// ------------------------------------------------------------ conversions

btVector3 ToBt(Vec3 v) { return btVector3(v.x, v.y, v.z); }
// Bullet's constructor takes w last while Quat takes it first; these two conversions are where the
// order changes.
btQuaternion ToBt(Quat q) { return btQuaternion(q.x, q.y, q.z, q.w); }
btTransform MakeTransform(Vec3 position, Quat rotation) { return btTransform(ToBt(rotation), ToBt(position)); }
Vec3 FromBt(const btVector3& v) { return Vec3(v.x(), v.y(), v.z()); }
Quat FromBt(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }

bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool IsFinite(Quat q) { return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w); }

// Returns true when the value must not be used, so callers can write it as an early exit. A NaN
// let into Bullet would spread to whatever the body touches.
bool RefuseNonFinite(const Object* object, const char* what, Vec3 value) {
    if (IsFinite(value)) return false;
    Log::Error("Physics: {} given to {} is not a number ({}, {}, {}); refused", what,
               object ? object->Path() : std::string("?"), value.x, value.y, value.z);
    return true;
}

// ------------------------------------------------------------ records

Proxy::Proxy() = default;
Proxy::~Proxy() = default;
// The cast is only valid when Rebuild made a btRigidBody, which hasBodyObject records; a plain
// collision object gives null.
btRigidBody* Proxy::rigid() const { return hasBodyObject ? static_cast<btRigidBody*>(object.get()) : nullptr; }

// A joint stays listed while its constraint comes and goes. a and b are borrowed pointers,
// meaningful only while constraint is set.
struct PhysicsWorld::Joint {
    CharacterJoint* joint = nullptr;
    Ref<Rigidbody> body;  // the bone's own
    std::unique_ptr<btConeTwistConstraint> constraint;
    Proxy* a = nullptr;  // the bone
    Proxy* b = nullptr;  // its parent
};

// Member order matters: the world is built from the members above it, and destruction in reverse
// order takes the world down before them.
struct PhysicsWorld::Bullet {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    LayerFilter filter;
};

// ------------------------------------------------------------ lifetime

PhysicsWorld& PhysicsWorld::Get() {
    static PhysicsWorld instance;
    return instance;
}

PhysicsWorld* PhysicsWorld::Existing() { return g_instance; }

// The Bullet world is made before the hooks are installed, so a callback always finds one.
PhysicsWorld::PhysicsWorld() {
    g_instance = this;
    ResetAll();
    InstallHooks();
}

PhysicsWorld::~PhysicsWorld() {
    // Cleared first, so anything that asks Existing from here on gets null instead of a
    // half-destroyed world.
    g_instance = nullptr;
    for (auto& p : proxies_) {
        DropObject(*p);
        // The collider may outlive this object and must not keep a pointer to a freed proxy.
        if (p->collider) p->collider->proxy_.set(nullptr);
    }
    joints_.clear();
    bullet_.reset();
}

void PhysicsWorld::CreateBulletWorld() {
    bullet_ = std::make_unique<Bullet>();
    bullet_->filter.world = this;
    bullet_->world.getPairCache()->setOverlapFilterCallback(&bullet_->filter);
    bullet_->world.setGravity(ToBt(gravity_));
    bullet_->world.getSolverInfo().m_numIterations = kSolverIterations;
    // Bullet then refreshes bounds of active objects only. Objects moved by hand get theirs from
    // updateSingleAabb in PushPose.
    bullet_->world.setForceUpdateAllAabbs(false);
}

// Constraints go before bodies because they refer to them. Proxies, joints and their registration
// survive; DropObject clears built, so the next sync makes fresh Bullet objects. Gravity and the
// layer table return to their defaults, which undoes changes made during play.
void PhysicsWorld::ResetAll() {
    // Whatever outlived the reset leaves Bullet before the world is made anew,
    // so a repeated run starts from identical state.
    for (auto& j : joints_)
        if (j->constraint && bullet_) bullet_->world.removeConstraint(j->constraint.get());
    for (auto& j : joints_) j->constraint.reset();
    for (auto& p : proxies_) DropObject(*p);
    bullet_.reset();
    gravity_ = Vec3(0, -9.81f, 0);
    CreateBulletWorld();
    collides_.fill(0xffffffffu);
    SetLayersCollide(Layers::kGrenade, Layers::kMember, false);
    // Team members pass through one another: a teammate standing on narrow
    // stairs or in a doorway never walls off the member the player drives.
    SetLayersCollide(Layers::kMember, Layers::kMember, false);
    // Each volume layer is cut off from every layer but one: kMemberVolume meets kMember and
    // kEnemyVolume meets kEnemyRoot. The two volume layers do not meet each other.
    for (int layer = 0; layer < 32; ++layer) {
        SetLayersCollide(Layers::kMemberVolume, layer, layer == Layers::kMember);
        SetLayersCollide(Layers::kEnemyVolume, layer, layer == Layers::kEnemyRoot);
    }
    accumulator_ = 0;
    touching_.clear();
    deliveries_.clear();
}

void PhysicsWorld::InstallHooks() {
    World& world = World::Get();
    world.AddHook(Phase::Motors, [this] { RunMotors(); });
    world.AddHook(Phase::Physics, [this] { RunFixedSteps(); });
    world.OnReset([this] { ResetAll(); });
}

btCollisionWorld& PhysicsWorld::collisionWorld() { return bullet_->world; }
btDiscreteDynamicsWorld& PhysicsWorld::dynamicsWorld() { return bullet_->world; }

// ------------------------------------------------------------ registration

void PhysicsWorld::AddCollider(Collider* collider) {
    // A second registration is ignored, which keeps the pose watch and the proxy list to one entry
    // per collider.
    if (collider->proxy_.get()) return;
    auto p = std::make_unique<Proxy>();
    p->collider = collider;
    p->handle = collider->GetHandle();
    // A rising ticket, never reused. It decides which of several colliders belongs to a body and
    // gives query results a stable order.
    p->order = ++nextOrder_;
    p->isController = dynamic_cast<CharacterController*>(collider) != nullptr;
    collider->proxy_.set(p.get());
    watches_.push_back({collider->GetObject(), collider, p.get()});
    collider->GetObject()->WatchPose(true);
    relinkPending_ = true;
    proxies_.push_back(std::move(p));
}

// Undoes AddCollider. The Bullet object goes first, then the pointers to the proxy, and the proxy
// itself last, since erasing it from proxies_ frees it.
void PhysicsWorld::RemoveCollider(Collider* collider) {
    Proxy* p = collider->proxy_.get();
    if (!p) return;
    DropObject(*p);
    if (p->body && p->body->link.get() == p) {
        // The body has lost its collider, so the object's remaining colliders are marked and the
        // next one in order can take over.
        p->body->link.set(nullptr);
        RelinkBodies(p->body->GetObject());
    }
    collider->proxy_.set(nullptr);
    if (Object* o = collider->GetObject()) o->WatchPose(false);
    std::erase_if(watches_, [p](const Watch& w) { return w.proxy == p; });
    std::erase_if(proxies_, [p](const std::unique_ptr<Proxy>& q) { return q.get() == p; });
}

// Only marks proxies; the matching itself happens in Relink at the next sync. With gone set,
// pointers to that body are cleared at once because it is about to disappear. Links of bodies on
// the object are emptied so that the order comparison in Relink starts afresh.
void PhysicsWorld::RelinkBodies(const Object* object, const Rigidbody* gone) {
    relinkPending_ = true;
    for (auto& p : proxies_) {
        if (object && p->collider && p->collider->GetObject() == object) p->relink = true;
        if (gone && p->body == gone) {
            p->body = nullptr;
            p->relink = true;
        }
        if (p->body && object && p->body->GetObject() == object) p->body->link.set(nullptr);
    }
}

void PhysicsWorld::AddMotor(CharacterMotor* motor) {
    if (std::find(motors_.begin(), motors_.end(), motor) == motors_.end()) motors_.push_back(motor);
}

void PhysicsWorld::RemoveMotor(CharacterMotor* motor) { std::erase(motors_, motor); }

void PhysicsWorld::AddJoint(CharacterJoint* joint) {
    for (auto& j : joints_)
        if (j->joint == joint) return;
    auto j = std::make_unique<Joint>();
    j->joint = joint;
    joints_.push_back(std::move(j));
}

// The constraint must leave Bullet's world before erasing the record frees it.
void PhysicsWorld::RemoveJoint(CharacterJoint* joint) {
    for (auto& j : joints_)
        if (j->joint == joint && j->constraint) bullet_->world.removeConstraint(j->constraint.get());
    std::erase_if(joints_, [joint](const std::unique_ptr<Joint>& j) { return j->joint == joint; });
}

Proxy* PhysicsWorld::ProxyOf(const btCollisionObject* object) {
    return object ? static_cast<Proxy*>(object->getUserPointer()) : nullptr;
}

Proxy* PhysicsWorld::ProxyOf(const Collider* collider) { return collider ? collider->proxy_.get() : nullptr; }

// ------------------------------------------------------------ layer table

bool PhysicsWorld::LayersCollide(int a, int b) const {
    // Layers outside the table collide with everything, so an odd layer number does not make an
    // object fall through the floor.
    if (a < 0 || a > 31 || b < 0 || b > 31) return true;
    return (collides_[size_t(a)] >> b) & 1u;
}

void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        Log::Error("Physics: no layer pair {} and {} (layers are 0 to 31)", a, b);
        return;
    }
    // Each pair is stored twice, as bit b of row a and bit a of row b, so LayersCollide gives the
    // same answer in either order.
    auto set = [&](int row, int bit) {
        if (collide)
            collides_[size_t(row)] |= 1u << bit;
        else
            collides_[size_t(row)] &= ~(1u << bit);
    };
    set(a, b);
    set(b, a);
    // Existing pairs of those layers are judged again at the next step.
    if (bullet_) {
        // A layer of -1 differs from the object's real one, so SyncProxy removes and re-adds the
        // collider and Bullet asks the filter again.
        for (auto& p : proxies_)
            if (p->inWorld && (p->layer == a || p->layer == b)) p->layer = -1;
    }
}

// ------------------------------------------------------------ sync

Kind PhysicsWorld::KindOf(const Proxy& p) const {
    // The controller test comes first, so a character controller keeps its kind even with a
    // Rigidbody on the same object.
    if (p.isController) return Kind::Controller;
    if (!p.body) return Kind::Static;
    // A solid triangle mesh cannot be simulated; it can still be carried.
    if (p.body->isKinematic || p.desc.kind == ShapeKind::Mesh || p.desc.kind == ShapeKind::Terrain)
        return Kind::Kinematic;
    return Kind::Dynamic;
}

void PhysicsWorld::Sync() {
    for (auto& p : proxies_) SyncProxy(*p);
}

// Matches a collider with the first living body on its object. The collider with the lowest order
// gets the body's link whichever is handled first: of orders 3 and 7, 3 ends up with it. A link to
// a former body is cleared only if it still points here, so another collider's claim is left
// alone.
void PhysicsWorld::Relink(Proxy& p) {
    p.relink = false;
    Rigidbody* body = p.isController ? nullptr : FirstBody(p.collider->object());
    if (p.body && p.body != body && p.body->link.get() == &p) p.body->link.set(nullptr);
    p.body = body;
    // Only the first collider of the object is the body's.
    if (body && (!body->link.get() || body->link.get()->order > p.order)) body->link.set(&p);
}

void PhysicsWorld::SyncForQuery() {
    // Colliders coming, going, enabled, disabled or turned into triggers and
    // layer changes are rare: then every collider is looked at. Otherwise
    // only the objects that moved since the last query are.
    uint64_t stamp = SceneStamp();
    if (relinkPending_ || collidersChanged_ || LayerStamp() != layerStamp_) {
        queryStamp_ = stamp;
        layerStamp_ = LayerStamp();
        relinkPending_ = false;
        collidersChanged_ = false;
        // Takes and discards the list of moved objects: every watch is checked below, so they need
        // no second look.
        posed_.clear();
        Object::TakePoseChanges(posed_);
        for (const Watch& w : watches_) CheckWatch(w);
        return;
    }
    // The scene has not changed since the last query, so a run of queries pays for one comparison
    // each.
    if (stamp == queryStamp_) return;
    queryStamp_ = stamp;
    SyncMoved();
}

// Compares stamps and settings first and calls SyncProxy only on a difference. A collider that is
// neither live nor in the world costs a single test.
void PhysicsWorld::CheckWatch(const Watch& w) {
    const Proxy& p = *w.proxy;
    bool live = w.collider->live();
    if (live != p.inWorld || (live && (w.object->poseStamp() != p.poseStamp || w.object->layer != p.layer ||
                                       w.collider->isTrigger != p.trigger || p.relink)))
        SyncProxy(*w.proxy);
}

void PhysicsWorld::SyncMoved() {
    posed_.clear();
    Object::TakePoseChanges(posed_);
    for (Object* o : posed_)
        for (auto& c : o->components())
            if (auto* collider = dynamic_cast<Collider*>(c.get()))
                if (Proxy* p = collider->proxy_.get()) CheckWatch({o, collider, p});
}

void PhysicsWorld::SyncOne(Collider* collider) {
    if (Proxy* p = ProxyOf(collider)) SyncProxy(*p);
}

// Returns true only if a new, finite pose was taken over. A bad pose leaves the previous one in
// place, and poseKnown stays false if there has never been a good one, which keeps the collider
// out of the world.
bool PhysicsWorld::ReadPose(Proxy& p) {
    Object& o = p.collider->object();
    uint64_t stamp = o.poseStamp();
    if (p.poseKnown && stamp == p.poseStamp) return false;
    Vec3 position = o.position();
    Quat rotation = o.rotation();
    Vec3 scale = o.lossyScale();
    // Read before the stamp is overwritten. A collider without a good pose comes back here at each
    // sync, and this keeps the same bad pose from being logged again.
    bool wasSeen = p.poseStamp == stamp;
    p.poseStamp = stamp;
    if (!IsFinite(position) || !IsFinite(rotation) || !IsFinite(scale)) {
        if (!wasSeen)
            Log::Error(
                "Physics: {} has a position, rotation or scale that is not a number; its collider stays where "
                "it was",
                o.Path());
        return false;
    }
    p.position = position;
    p.rotation = glm::normalize(rotation);
    p.scale = scale;
    p.poseKnown = true;
    return true;
}

// Brings one proxy in line with its collider. The order counts: the body link decides which Bullet
// class is needed, the pose supplies the scale for the shape, and shape and body together decide
// the kind. A changed layer, trigger flag or kind is handled by removing and adding again, because
// Bullet reads groups and filters on entry. If only the pose changed, it is pushed in place.
void PhysicsWorld::SyncProxy(Proxy& p) {
    Collider& c = *p.collider;
    if (p.relink) Relink(p);
    if (!c.live()) {
        if (p.inWorld) RemoveFromWorld(p);
        return;
    }
    bool moved = ReadPose(p);
    if (!p.poseKnown) return;
    ShapeDesc desc = c.Shape();
    // The shape is built for a given scale, so a new scale needs a new one. Gaining or losing a
    // Rigidbody needs a different Bullet class, hence the last test.
    bool rebuild = !p.built || !(desc == p.desc) || p.scale != p.builtScale || (p.body != nullptr) != p.hasBodyObject;
    if (rebuild) {
        p.desc = desc;
        Rebuild(p);
    }
    // No shape could be made from the description, so there is nothing to add.
    if (!p.object) return;
    Kind kind = KindOf(p);
    Object& o = c.object();
    if (!p.inWorld || rebuild || o.layer != p.layer || c.isTrigger != p.trigger || kind != p.kind) {
        if (p.inWorld) RemoveFromWorld(p);
        bool kindChanged = rebuild || kind != p.kind;
        p.kind = kind;
        p.layer = o.layer;
        p.trigger = c.isTrigger;
        // The pose goes in before the object is added, because Bullet computes the first bounds
        // from it. kind is already set, as PushPose reads it.
        PushPose(p, true);
        // Settings hold 0 or 1, so -1 matches nothing and ApplyBodySettings runs in full for the
        // new kind.
        if (kindChanged && p.rigid()) p.bodyFlags.fill(-1);
        AddToWorld(p);
        if (kindChanged && p.rigid()) {
            // A body switched between kinematic and dynamic starts still, from the present pose.
            p.rigid()->setLinearVelocity(btVector3(0, 0, 0));
            p.rigid()->setAngularVelocity(btVector3(0, 0, 0));
        }
    } else if (moved) {
        // A kinematic body keeps its old interpolation pose; Bullet works out its speed from the
        // difference, so it can push what it meets. Other kinds jump without any speed.
        PushPose(p, p.kind != Kind::Kinematic);
    }
    if (p.rigid()) ApplyBodySettings(p);
}

void PhysicsWorld::Rebuild(Proxy& p) {
    DropObject(p);
    // Set even if no shape results, so a description that cannot be built is not tried again until
    // something changes.
    p.built = true;
    p.builtScale = p.scale;
    p.hasBodyObject = false;
    BuildShape(p);
    if (!p.shape) return;
    if (p.body) {
        // Mass 0 is a placeholder; AddToWorld sets the real one once the kind is known. Without a
        // motion state, poses are pushed in by PushPose and read back by WriteBackBodies.
        btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, p.shape.get());
        p.object = std::make_unique<btRigidBody>(info);
        p.hasBodyObject = true;
        p.bodyNumbers.fill(-1);
        p.bodyFlags.fill(-1);
    } else {
        p.object = std::make_unique<btCollisionObject>();
        p.object->setCollisionShape(p.shape.get());
    }
    p.object->setUserPointer(&p);
}

// Leaves the world first, then frees the object before the shape it points to. Works on a proxy
// that has nothing built.
void PhysicsWorld::DropObject(Proxy& p) {
    if (p.inWorld) RemoveFromWorld(p);
    p.object.reset();
    p.shape.reset();
    p.storage.reset();
    p.hasBodyObject = false;
    p.built = false;
}

// Bullet's transform sits at the shape's centre, not at the object's origin; WriteBackBodies takes
// the offset off again. A dynamic body is woken, since a sleeping one would hang in the air at its
// new place.
void PhysicsWorld::PushPose(Proxy& p, bool teleport) {
    btTransform t = MakeTransform(p.ShapeCenter(), p.rotation);
    p.object->setWorldTransform(t);
    if (btRigidBody* rb = p.rigid()) {
        if (teleport) rb->setInterpolationWorldTransform(t);
        if (p.kind == Kind::Dynamic) rb->activate(true);
    } else if (teleport) {
        p.object->setInterpolationWorldTransform(t);
    }
    // Queries between steps use these bounds, so they are refreshed at once.
    if (p.inWorld) bullet_->world.updateSingleAabb(p.object.get());
}

void PhysicsWorld::AddToWorld(Proxy& p) {
    int flags = 0, group = 0, mask = 0;
    // A pair needs both masks to agree. Dynamic accepts all, and the others accept dynamic, so
    // those pairs form; a kinematic and a static object form none, as the kinematic mask holds
    // only the dynamic group.
    switch (p.kind) {
        case Kind::Static:
            flags = btCollisionObject::CF_STATIC_OBJECT;
            group = kGroupStatic;
            mask = btBroadphaseProxy::AllFilter ^ kGroupStatic;
            break;
        case Kind::Controller:
            flags = btCollisionObject::CF_KINEMATIC_OBJECT;
            group = kGroupController;
            mask = kGroupDynamic;
            break;
        case Kind::Kinematic:
            flags = btCollisionObject::CF_KINEMATIC_OBJECT;
            group = kGroupKinematic;
            mask = kGroupDynamic;
            break;
        case Kind::Dynamic:
            group = kGroupDynamic;
            mask = btBroadphaseProxy::AllFilter;
            break;
    }
    if (p.trigger) {
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        mask = 0;
    }
    p.object->setCollisionFlags(flags);
    p.object->setUserIndex(p.layer);
    // Controllers and kinematic objects are moved from outside, so Bullet must not put them to
    // sleep.
    if (p.kind == Kind::Controller || p.kind == Kind::Kinematic) p.object->forceActivationState(DISABLE_DEACTIVATION);
    if (btRigidBody* rb = p.rigid()) {
        if (p.kind == Kind::Dynamic) {
            btVector3 inertia(0, 0, 0);
            // The floor of 0.0001 kg matters because Bullet treats mass 0 as a static body.
            float mass = std::max(p.body->mass, 1e-4f);
            p.shape->calculateLocalInertia(mass, inertia);
            rb->setMassProps(mass, inertia);
            // Forced, because Bullet's ordinary setter will not leave DISABLE_DEACTIVATION, the
            // state of a body that was kinematic until now.
            rb->forceActivationState(ACTIVE_TAG);
            rb->setDeactivationTime(0);
        } else {
            rb->setMassProps(0, btVector3(0, 0, 0));
        }
        rb->updateInertiaTensor();
        bullet_->world.addRigidBody(rb, group, mask);
        if (p.kind != Kind::Dynamic) rb->setGravity(btVector3(0, 0, 0));
    } else {
        bullet_->world.addCollisionObject(p.object.get(), group, mask);
    }
    p.inWorld = true;
    // Files the proxy in its layer's list for InWorldOnLayers. A layer outside 0 to 31 goes into
    // no list.
    if (p.layer >= 0 && p.layer < 32) {
        byLayer_[size_t(p.layer)].push_back(&p);
        p.indexedLayer = p.layer;
    }
}

void PhysicsWorld::RemoveFromWorld(Proxy& p) {
    // Constraints hold references to their bodies and must go first. SyncJoints makes them again
    // at the next step if both ends are back.
    DropJointsOf(p);
    if (btRigidBody* rb = p.rigid())
        bullet_->world.removeRigidBody(rb);
    else
        bullet_->world.removeCollisionObject(p.object.get());
    p.inWorld = false;
    // Uses the layer it was filed under; p.layer may have been set to -1 by SetLayersCollide since
    // then.
    if (p.indexedLayer >= 0) std::erase(byLayer_[size_t(p.indexedLayer)], &p);
    p.indexedLayer = -1;
}

// Appends to out without clearing it. Bit n of mask selects layer n, so mask 5 picks layers 0 and
// 2.
void PhysicsWorld::InWorldOnLayers(uint32_t mask, std::vector<Proxy*>& out) const {
    for (size_t layer = 0; layer < byLayer_.size(); ++layer)
        if ((mask >> layer) & 1u) out.insert(out.end(), byLayer_[layer].begin(), byLayer_[layer].end());
}

size_t PhysicsWorld::CountOnLayers(uint32_t mask) const {
    size_t count = 0;
    for (size_t layer = 0; layer < byLayer_.size(); ++layer)
        if ((mask >> layer) & 1u) count += byLayer_[layer].size();
    return count;
}

// Passes the component's settings to Bullet when they differ from the last ones passed. Bullet
// scales speed by (1 - damping) to the power of the time, so 1 - exp(-drag) gives the same decay
// however a step is cut. Drag 1 loses about 63 percent of speed in a second; negative drag counts
// as 0. This has to run after AddToWorld, because adding a body gives it the world's gravity.
void PhysicsWorld::ApplyBodySettings(Proxy& p) {
    Rigidbody& body = *p.body;
    btRigidBody* rb = p.rigid();
    std::array<float, 3> numbers{body.mass, body.drag, body.angularDrag};
    std::array<int8_t, 3> flags{int8_t(body.useGravity), int8_t(body.freezeRotation), int8_t(body.continuousCollision)};
    if (numbers == p.bodyNumbers && flags == p.bodyFlags) return;
    // Inertia depends on mass, so both are set together. Kinematic bodies keep mass 0.
    if (p.kind == Kind::Dynamic && numbers[0] != p.bodyNumbers[0]) {
        btVector3 inertia(0, 0, 0);
        float mass = std::max(body.mass, 1e-4f);
        p.shape->calculateLocalInertia(mass, inertia);
        rb->setMassProps(mass, inertia);
        rb->updateInertiaTensor();
    }
    // Drag per second becomes the share of speed lost per second.
    rb->setDamping(1 - std::exp(-std::max(body.drag, 0.f)), 1 - std::exp(-std::max(body.angularDrag, 0.f)));
    float angular = body.freezeRotation ? 0.f : 1.f;
    rb->setAngularFactor(btVector3(angular, angular, angular));
    if (p.kind == Kind::Dynamic) {
        if (body.useGravity) {
            rb->setFlags(rb->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
            rb->setGravity(ToBt(gravity_));
        } else {
            // The flag is needed as well as the zero vector: without it Bullet restores world
            // gravity when the body is added again.
            rb->setFlags(rb->getFlags() | BT_DISABLE_WORLD_GRAVITY);
            rb->setGravity(btVector3(0, 0, 0));
        }
    }
    if (body.continuousCollision) {
        // Sweeping starts once a step moves the body further than its smallest half extent. A box
        // of 0.2 x 0.2 x 0.6 m gives a threshold of 0.1 m and a swept sphere of 0.08 m, which fits
        // inside it. Shapes that are not analytic use 0.05 m.
        Vec3 half = p.primitive.IsAnalytic() ? p.primitive.LocalHalfBounds() : Vec3(0.05f);
        float smallest = std::min({half.x, half.y, half.z});
        rb->setCcdMotionThreshold(smallest);
        rb->setCcdSweptSphereRadius(smallest * 0.8f);
    } else {
        rb->setCcdMotionThreshold(0);
    }
    p.bodyNumbers = numbers;
    p.bodyFlags = flags;
}

// Bullet passes the new value only to awake bodies, so all settings are marked stale and each
// dynamic body takes it at the next sync.
void PhysicsWorld::SetGravity(Vec3 gravity) {
    if (RefuseNonFinite(nullptr, "gravity", gravity)) return;
    gravity_ = gravity;
    bullet_->world.setGravity(ToBt(gravity));
    for (auto& p : proxies_)
        if (p->rigid()) p->bodyFlags.fill(-1);
}

// ------------------------------------------------------------ frame phases

void PhysicsWorld::RunMotors() {
    if (motors_.empty()) return;
    // Motors query the world as they move, so it has to match the scene before the first one runs.
    Sync();
    inMotorPhase_ = true;
    // A motor may destroy or add others through what it touches; walk a copy.
    std::vector<Ref<CharacterMotor>> motors(motors_.begin(), motors_.end());
    // A motor destroyed by an earlier one gives null here and is skipped. One added during the
    // loop waits for the next round.
    for (auto& ref : motors)
        if (CharacterMotor* m = ref.Get()) World::Get().Invoke(m, "motor", [m] { m->UpdateMotion(Time::delta); });
    inMotorPhase_ = false;
}

// Saves up frame time and spends it in whole steps. With a step of 0.02 s, a frame of 0.05 s runs
// two and leaves 0.01 s for the next frame.
void PhysicsWorld::RunFixedSteps() {
    float step = std::max(Time::fixedStep, kMinFixedStep);
    accumulator_ += Time::delta;
    int steps = 0;
    // The tolerance keeps a frame of exactly one step from waiting for the next.
    while (accumulator_ + 1e-7 >= step && steps < kMaxStepsPerFrame) {
        accumulator_ -= step;
        ++steps;
        Step(step);
    }
    // Drops the remaining time after a long stall, so the next frames do not have to catch up as
    // well.
    if (steps == kMaxStepsPerFrame) accumulator_ = 0;
}

// Sync comes before joints and requests because both need proxies that are in the world with the
// right kind. The starting pose is recorded after the requests, so a requested move does not count
// as movement during the step.
void PhysicsWorld::Step(float seconds) {
    Sync();
    SyncJoints();
    ApplyPendingRequests();
    for (auto& p : proxies_) {
        if (p->inWorld && p->kind == Kind::Dynamic) {
            const btTransform& t = p->object->getWorldTransform();
            p->stepStartCenter = FromBt(t.getOrigin());
            p->stepStartRotation = FromBt(t.getRotation());
        }
    }
    int substeps = SubstepsFor(seconds);
    float piece = seconds / float(substeps);
    for (int i = 0; i < substeps; ++i) {
        // Bullet clears forces after each call to stepSimulation, so a force meant for the whole
        // step is applied again for each piece.
        for (auto& p : proxies_) {
            if (p->inWorld && p->kind == Kind::Dynamic && (p->stepForce != Vec3(0) || p->stepTorque != Vec3(0))) {
                p->rigid()->applyCentralForce(ToBt(p->stepForce));
                p->rigid()->applyTorque(ToBt(p->stepTorque));
            }
        }
        // With 0 as the maximum of substeps, Bullet advances by exactly this piece and does no
        // timekeeping of its own.
        bullet_->world.stepSimulation(piece, 0, piece);
    }
    WriteBackBodies();
    CollectTriggerContacts();
    DeliverTriggerContacts();
}

// Empties each body's requests into Bullet. Moves apply to kinematic bodies too; the rest only to
// dynamic ones. Impulses become speed by dividing by mass: 10 newton-seconds on 5 kg add 2 m/s.
// Forces are stored in stepForce and stepTorque for Step to apply.
void PhysicsWorld::ApplyPendingRequests() {
    for (auto& pp : proxies_) {
        Proxy& p = *pp;
        p.stepForce = p.stepTorque = Vec3(0);
        // Only the collider linked to the body may take its requests, so they are used once even
        // if several colliders point to it.
        if (!p.body || p.body->link.get() != &p || !p.body->pending().any) continue;
        Rigidbody::Pending q = p.body->pending();
        // Emptied before the checks below, so requests to a body outside the world are dropped,
        // not kept for later.
        p.body->pending() = {};
        btRigidBody* rb = p.rigid();
        if (!rb || !p.inWorld) continue;
        Object& o = p.collider->object();
        if (q.movePosition || q.moveRotation) {
            // The scene object moves first and the proxy reads the pose back from it, which keeps
            // both in agreement. An axis not asked for keeps its present value.
            o.SetPositionAndRotation(q.movePosition ? q.position : o.position(),
                                     q.moveRotation ? q.rotation : o.rotation());
            if (ReadPose(p)) PushPose(p, p.kind != Kind::Kinematic);
        }
        if (p.kind != Kind::Dynamic) continue;
        float mass = std::max(p.body->mass, 1e-4f);
        btVector3 v = q.setVelocity ? ToBt(q.velocity) : rb->getLinearVelocity();
        v += ToBt(q.velocityChange + q.impulse / mass);
        rb->setLinearVelocity(v);
        btVector3 w = q.setAngularVelocity ? ToBt(q.angularVelocity) : rb->getAngularVelocity();
        // The angular factor is 0 under freezeRotation, so an added spin has no effect there.
        w += ToBt(q.angularVelocityChange) * rb->getAngularFactor();
        rb->setAngularVelocity(w);
        // Comes after setAngularVelocity, which would overwrite its result.
        if (q.torqueImpulse != Vec3(0)) rb->applyTorqueImpulse(ToBt(q.torqueImpulse));
        p.stepForce = q.force;
        p.stepTorque = q.torque;
        bool pushed = q.setVelocity || q.setAngularVelocity || q.velocityChange != Vec3(0) || q.impulse != Vec3(0) ||
                      q.angularVelocityChange != Vec3(0) || q.torqueImpulse != Vec3(0) || q.force != Vec3(0) ||
                      q.torque != Vec3(0);
        if (pushed || q.wake) rb->activate(true);
    }
}

// The fastest awake body sets the count for all. At 20 m/s and a step of 0.02 s it travels 0.4 m,
// and 0.4 / 0.15 rounds up to 3 pieces. At 100 m/s it would take 14, which is cut to 8.
int PhysicsWorld::SubstepsFor(float seconds) const {
    float fastest = 0;
    for (auto& p : proxies_) {
        if (!p->inWorld || p->kind != Kind::Dynamic || !p->rigid()->isActive()) continue;
        fastest = std::max(fastest, float(p->rigid()->getLinearVelocity().length()));
    }
    return std::clamp(int(std::ceil(fastest * seconds / kMaxTravelPerSubstep)), 1, kMaxSubsteps);
}

// Copies speeds and sleep state to every body in the world, then writes poses for dynamic ones
// that are awake. Sleeping bodies are left out, so their objects are not marked as moved.
void PhysicsWorld::WriteBackBodies() {
    std::vector<std::pair<int, Proxy*>> moving;
    for (auto& p : proxies_) {
        btRigidBody* rb = p->rigid();
        if (!rb || !p->inWorld) continue;
        bool dynamic = p->kind == Kind::Dynamic;
        p->body->simulatedVelocity = dynamic ? FromBt(rb->getLinearVelocity()) : Vec3(0);
        p->body->simulatedAngularVelocity = dynamic ? FromBt(rb->getAngularVelocity()) : Vec3(0);
        p->body->simulatedSleeping = dynamic && !rb->isActive();
        if (dynamic && rb->isActive()) moving.emplace_back(DepthOf(p->collider->object()), p.get());
    }
    // Parents first, so a bone written later is not displaced by its parent's write.
    std::stable_sort(moving.begin(), moving.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (auto& [depth, p] : moving) {
        const btTransform& t = p->object->getWorldTransform();
        Quat rotation = glm::normalize(FromBt(t.getRotation()));
        // Undoes the shift made by PushPose: the turned centre offset leads from the shape's
        // centre back to the object's origin.
        Vec3 position = FromBt(t.getOrigin()) - rotation * p->centerOffset;
        Object& o = p->collider->object();
        if (!IsFinite(position) || !IsFinite(rotation)) {
            Log::Error("Physics: the body of {} left the numbers; it is put back", o.Path());
            // The proxy still holds the last good pose, since it is only updated further down.
            PushPose(*p, true);
            p->rigid()->setLinearVelocity(btVector3(0, 0, 0));
            p->rigid()->setAngularVelocity(btVector3(0, 0, 0));
            continue;
        }
        o.SetPositionAndRotation(position, rotation);
        p->position = position;
        p->rotation = rotation;
        // Taking the stamp after the write marks this pose as already known. Otherwise the next
        // sync would see a moved object, push the pose back into Bullet and keep the body awake
        // for good.
        p->poseStamp = o.poseStamp();
    }
}

// ------------------------------------------------------------ joints

void PhysicsWorld::DropJointsOf(const Proxy& p) {
    // Clears a and b along with the constraint, since one of the proxies may be about to be freed.
    for (auto& j : joints_) {
        if (j->constraint && (j->a == &p || j->b == &p)) {
            bullet_->world.removeConstraint(j->constraint.get());
            j->constraint.reset();
            j->a = j->b = nullptr;
        }
    }
}

namespace {

// Accepts a body only while it is simulated. Bones in the living set-up are kinematic, so they get
// null here and have no constraints until the ragdoll is switched on.
Proxy* BodyProxy(Rigidbody* body) {
    Proxy* p = body ? body->link.get() : nullptr;
    return p && p->body == body && p->rigid() && p->inWorld && p->kind == Kind::Dynamic ? p : nullptr;
}

// The rotation that turns the x axis (the constraint's twist axis) onto `axis`.
Quat TwistFrame(Vec3 axis) {
    // An axis of almost no length falls back to x, which gives no turn. The builder's default of
    // (0, 1, 0) gives a quarter turn about z.
    float len = glm::length(axis);
    Vec3 to = len > 1e-6f ? axis / len : Vec3(1, 0, 0);
    return math::FromToRotation(Vec3(1, 0, 0), to);
}

}  // namespace

// Makes, keeps or removes each constraint according to the present state of both bodies. A
// constraint is removed when an end changes, because it is bound to the two Bullet bodies it was
// made with.
void PhysicsWorld::SyncJoints() {
    for (auto& j : joints_) {
        CharacterJoint& cj = *j->joint;
        if (!j->body) j->body = cj.GetComponent<Rigidbody>();
        Proxy* a = cj.IsActiveAndEnabled() ? BodyProxy(j->body.Get()) : nullptr;
        Proxy* b = a ? BodyProxy(cj.connectedBody.Get()) : nullptr;
        bool wanted = a && b && a != b;
        if (j->constraint && (!wanted || j->a != a || j->b != b)) {
            bullet_->world.removeConstraint(j->constraint.get());
            j->constraint.reset();
        }
        if (!wanted || j->constraint) continue;
        // Joints from BuildRagdoll already have their rest pose; for others, the pose at this
        // moment becomes the zero of the limits.
        if (!cj.restKnown) cj.CaptureRest();
        Quat twist = TwistFrame(cj.twistAxis);
        // Frames are measured from the shapes' centres, so the offset is taken off to put the
        // pivot at the bone's origin. With a centre offset of (0, 0.2, 0) the pivot lies at (0,
        // -0.2, 0).
        btTransform frameA = MakeTransform(-a->centerOffset, twist);
        // The same pivot and twist axis seen from the parent. In the rest pose both frames
        // coincide, so twist and swing are zero there.
        btTransform frameB = MakeTransform(cj.restAnchorInParent - b->centerOffset, cj.restRotationInParent * twist);
        j->constraint = std::make_unique<btConeTwistConstraint>(*a->rigid(), *b->rigid(), frameA, frameB);
        // Bullet expects radians, with the two swing limits first and twist last.
        j->constraint->setLimit(glm::radians(cj.swingLimit), glm::radians(cj.swingLimit2), glm::radians(cj.twistLimit));
        j->a = a;
        j->b = b;
        // The last argument stops the two joined bodies from colliding with each other, as
        // neighbouring bones usually overlap at the joint.
        bullet_->world.addConstraint(j->constraint.get(), true);
    }
}

}  // namespace eng::physics_detail
