// Scene queries. Boxes, balls and capsules are tested exactly here; meshes,
// hulls and terrain go through Bullet. Bullet's broadphase finds the
// candidates, and only the layer mask filters them.
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/PhysicsWorld.h"
#include "engine/scene/Object.h"

#include <btBulletDynamicsCommon.h>

namespace eng {

using namespace physics_detail;

// A hit that holds no collider, such as a default-made one, gives null here and in rigidbody().
Object* RaycastHit::object() const { return collider ? collider->GetObject() : nullptr; }
Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

namespace {

// Keeps the proxy beside the public hit because the sorts below break ties on proxy order, which
// the hit does not carry.
struct Candidate {
    Proxy* proxy;
    RaycastHit hit;
};

// A box or ray query scans its layers' own lists when they hold under a
// quarter of all colliders.
constexpr size_t kScanShare = 4;

// The range test comes before the shift because shifting a 32-bit value by a negative count, or by
// 32 or more, is undefined. A mask of 5 (binary 101) accepts layers 0 and 2.
bool InMask(const Proxy& p, uint32_t mask) { return p.layer >= 0 && p.layer < 32 && ((mask >> p.layer) & 1u); }

// Refuses vectors that are not finite, but the number only when it is NaN: an infinite range is a
// legal way to ask for no limit, and the ray and cast queries clamp it to kMaxRange afterwards.
bool BadQuery(Vec3 a, Vec3 b, float number) {
    if (IsFinite(a) && IsFinite(b) && !std::isnan(number)) return false;
    Log::Error("Physics: a query was given a value that is not a number; it finds nothing");
    return true;
}

// Queries reach the world through here so that SyncForQuery has run before any proxy or broadphase
// box is read.
PhysicsWorld& Synced() {
    PhysicsWorld& world = PhysicsWorld::Get();
    world.SyncForQuery();
    return world;
}

// Shared by both broadphase callbacks. It collects whatever the tree reports, without looking at
// layers; AlongRay and InBox filter the list afterwards. Bullet objects that have no proxy are
// passed over.
bool Gather(const btBroadphaseProxy* proxy, std::vector<Proxy*>& out) {
    if (Proxy* p = PhysicsWorld::ProxyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)))
        out.push_back(p);
    return true;
}

// Bullet's tree walk reads the inverse direction, signs and length from the callback object
// itself, so the constructor must fill them before the test runs. ScanLayersAlongRay borrows the
// same three values to reach the same verdict without the tree.
class RayCandidates : public btBroadphaseRayCallback {
public:
    RayCandidates(Vec3 from, Vec3 to, std::vector<Proxy*>& out) : out_(out) {
        Vec3 d = glm::normalize(to - from);
        for (int i = 0; i < 3; ++i) {
            // A ray parallel to an axis gets a huge finite number instead of infinity, since the
            // slab test multiplies by it and zero times infinity would be NaN.
            m_rayDirectionInverse[i] = d[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / d[i];
            // The sign is an index into a box's {min, max} pair: 1 on an axis where the ray runs
            // backwards, so that its max face is the one entered first.
            m_signs[i] = m_rayDirectionInverse[i] < 0;
        }
        // Projecting the segment on its own unit direction gives its length, which stops the slab
        // test at the end of the ray.
        m_lambda_max = glm::dot(d, to - from);
    }
    bool process(const btBroadphaseProxy* proxy) override { return Gather(proxy, out_); }

private:
    std::vector<Proxy*>& out_;
};

class BoxCandidates : public btBroadphaseAabbCallback {
public:
    explicit BoxCandidates(std::vector<Proxy*>& out) : out_(out) {}
    bool process(const btBroadphaseProxy* proxy) override { return Gather(proxy, out_); }

private:
    std::vector<Proxy*>& out_;
};

// Whether few enough colliders lie on the mask's layers that listing them
// beats walking the broadphase tree.
bool WorthScanning(const PhysicsWorld& world, uint32_t mask) {
    // With 1000 colliders the scan is chosen for up to 249 on the mask's layers; 250 * 4 is no
    // longer below 1000, so the tree is walked. Both routes must yield the same colliders, as this
    // is only a choice of cost.
    return world.CountOnLayers(mask) * kScanShare < world.proxies().size();
}

// Every in-world proxy on the mask's layers whose broadphase box the ray
// meets, by the tree's own slab test: the colliders the tree would hand over
// for those layers.
void ScanLayersAlongRay(PhysicsWorld& world, const RayCandidates& ray, Vec3 from, uint32_t mask,
                        std::vector<Proxy*>& found) {
    world.InWorldOnLayers(mask, found);
    const btVector3 origin = ToBt(from);
    std::erase_if(found, [&](Proxy* p) {
        const btBroadphaseProxy* handle = p->object->getBroadphaseHandle();
        // A proxy without a broadphase handle is not in the tree, so the tree could not have
        // reported it either.
        if (!handle) return true;
        btVector3 bounds[2] = {handle->m_aabbMin, handle->m_aabbMax};
        // btRayAabb2 writes the entry distance here; only its yes or no matters, within 0 and the
        // length of the ray.
        btScalar entry = 1;
        return !btRayAabb2(origin, ray.m_rayDirectionInverse, ray.m_signs, bounds, entry, 0, ray.m_lambda_max);
    });
}

std::vector<Proxy*> AlongRay(PhysicsWorld& world, Vec3 from, Vec3 to, uint32_t mask) {
    std::vector<Proxy*> found;
    // Built even when the tree is not walked, because the layer scan reads its ray values.
    RayCandidates gather(from, to, found);
    // A line of sight against the level through a crowd of bones would walk
    // every bone the line passes near: the level's own list is shorter.
    if (WorthScanning(world, mask))
        ScanLayersAlongRay(world, gather, from, mask, found);
    else
        world.collisionWorld().getBroadphase()->rayTest(ToBt(from), ToBt(to), gather);
    // The tree knows nothing of the mask or of inWorld, so its candidates are cut down here.
    std::erase_if(found, [mask](Proxy* p) { return !p->inWorld || !InMask(*p, mask); });
    return found;
}

// Every in-world proxy on the mask's layers whose broadphase box meets this
// one: the same colliders the broadphase would hand over for those layers.
void ScanLayers(PhysicsWorld& world, Vec3 lo, Vec3 hi, uint32_t mask, std::vector<Proxy*>& found) {
    world.InWorldOnLayers(mask, found);
    std::erase_if(found, [lo, hi](Proxy* p) {
        const btBroadphaseProxy* handle = p->object->getBroadphaseHandle();
        // Boxes that merely share a face still count as meeting, so a collider that just touches
        // reaches the exact test.
        return !handle || !TestAabbAgainstAabb2(handle->m_aabbMin, handle->m_aabbMax, ToBt(lo), ToBt(hi));
    });
}

// Coarse step for the overlap queries: broadphase boxes are compared, not shapes, so callers must
// still test each proxy returned. The order of the list depends on the route taken, which is why
// callers sort what they keep.
std::vector<Proxy*> InBox(PhysicsWorld& world, Vec3 lo, Vec3 hi, uint32_t mask) {
    std::vector<Proxy*> found;
    // A sight check over a wide ball wants a few members among a thousand
    // bones and walls: listing its layers beats walking the tree.
    if (WorthScanning(world, mask)) {
        ScanLayers(world, lo, hi, mask, found);
    } else {
        BoxCandidates gather(found);
        world.collisionWorld().getBroadphase()->aabbTest(ToBt(lo), ToBt(hi), gather);
    }
    std::erase_if(found, [mask](Proxy* p) { return !p->inWorld || !InMask(*p, mask); });
    return found;
}

// The direction must be of unit length, or the point worked out from the distance would not lie on
// the surface.
bool RayOne(Proxy& p, Vec3 origin, Vec3 direction, float maxDistance, RaycastHit& hit) {
    if (!RayAgainst(p, origin, direction, maxDistance, hit.distance, hit.normal)) return false;
    hit.collider = p.collider;
    hit.point = origin + direction * hit.distance;
    return true;
}

// Behind all the raycasts: checks the input, brings the world up to date, takes candidates from
// AlongRay, tests each one exactly and sorts the hits nearest first. Each collider gives at most
// one hit, and refused input gives an empty list.
std::vector<Candidate> RayHits(Vec3 origin, Vec3 direction, float maxDistance, uint32_t mask) {
    std::vector<Candidate> hits;
    if (BadQuery(origin, direction, maxDistance)) return hits;
    float length = glm::length(direction);
    // A zero direction has nowhere to go and could not be normalised, so it finds nothing, as does
    // a negative range.
    if (length <= 0 || !(maxDistance >= 0)) return hits;
    // Makes maxDistance a length in world units whatever vector was passed: direction (0, 0, 5)
    // with a range of 10 ends 10 units away, not 50.
    direction /= length;
    // An infinite range must become finite before the end point is worked out, since infinity
    // times a zero component of the direction is NaN.
    maxDistance = std::min(maxDistance, Physics::kMaxRange);
    PhysicsWorld& world = Synced();
    for (Proxy* p : AlongRay(world, origin, origin + direction * maxDistance, mask)) {
        RaycastHit hit;
        if (RayOne(*p, origin, direction, maxDistance, hit)) hits.push_back({p, hit});
    }
    // Equal distances fall back on proxy order, so the winner does not depend on whether the scan
    // or the tree supplied the candidates.
    std::sort(hits.begin(), hits.end(), [](const Candidate& a, const Candidate& b) {
        if (a.hit.distance != b.hit.distance) return a.hit.distance < b.hit.distance;
        return a.proxy->order < b.proxy->order;
    });
    return hits;
}

// Colliders a ball overlaps by more than the surface tolerance (deeper than touching).
bool BallOverlaps(PhysicsWorld& world, Proxy& p, Vec3 center, float radius) {
    if (p.primitive.IsAnalytic()) {
        // Moves the ball's centre into the shape's own frame, where it is an origin-centred box,
        // ball or capsule. Scale needs no undoing, as BuildShape has already put it into the
        // primitive's sizes.
        Quat inverse = glm::inverse(p.rotation);
        return BallTouchesPrimitive(p.primitive, inverse * (center - p.ShapeCenter()), radius);
    }
    // SphereCast shrinks its ball by the surface tolerance, which can leave a tiny ball with zero
    // or less; Bullet is handed a small positive radius instead.
    btSphereShape ball(std::max(radius, 1e-4f));
    btCollisionObject probe;
    probe.setCollisionShape(&ball);
    probe.setWorldTransform(MakeTransform(center, Quat(1, 0, 0, 0)));
    struct Any : btCollisionWorld::ContactResultCallback {
        bool touched = false;
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                                 const btCollisionObjectWrapper*, int, int) override {
            // Bullet may also report pairs that are close but still apart, with a positive
            // distance, so only zero or below counts as touching.
            if (cp.getDistance() <= 0) touched = true;
            return 0;
        }
    } any;
    world.collisionWorld().contactPairTest(&probe, p.object.get(), any);
    return any.touched;
}

using ColliderFilter = std::function<bool(const Collider&)>;

std::vector<Proxy*> BallContents(PhysicsWorld& world, Vec3 center, float radius, uint32_t mask,
                                 const ColliderFilter& keep = {}) {
    std::vector<Proxy*> inside;
    // The tests run from cheap to dear: broadphase box, then the caller's filter, then the exact
    // overlap. The filter can therefore be asked about colliders that turn out not to touch the
    // ball.
    for (Proxy* p : InBox(world, center - Vec3(radius), center + Vec3(radius), mask))
        if ((!keep || keep(*p->collider)) && BallOverlaps(world, *p, center, radius)) inside.push_back(p);
    // Sorting by proxy order gives callers the same sequence whichever way InBox found them.
    std::sort(inside.begin(), inside.end(), [](Proxy* a, Proxy* b) { return a->order < b->order; });
    return inside;
}

// Every collider a convex shape meets on its way, with its first contact.
class SweepCollector : public btCollisionWorld::ConvexResultCallback {
public:
    // The skip list is held by reference and must outlive the collector. The travel length turns
    // Bullet's hit fractions into distances: a fraction of 0.25 over 20 units is 5.
    SweepCollector(uint32_t mask, float travel, const std::vector<Proxy*>& skip)
        : mask_(mask), travel_(travel), skip_(skip) {}

    // Filtering here, before the narrow test, keeps colliders in the skip list from being swept at
    // all, which is how a cast ignores what it started in.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        Proxy* p = PhysicsWorld::ProxyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return p && p->inWorld && InMask(*p, mask_) && std::find(skip_.begin(), skip_.end(), p) == skip_.end();
    }

    // Returning 1 and leaving m_closestHitFraction alone keeps one hit from shortening the sweep,
    // so colliders further along are still reported.
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
        Proxy* p = PhysicsWorld::ProxyOf(r.m_hitCollisionObject);
        if (!p) return 1;
        float distance = r.m_hitFraction * travel_;
        // One collider can report several contacts, a mesh one for each triangle met, and not in
        // order of distance. Only the nearest is kept, so each proxy appears once.
        for (auto& c : found)
            if (c.proxy == p) {
                if (distance < c.hit.distance) Fill(c, r, normalInWorld, distance);
                return 1;
            }
        found.push_back({p, {}});
        Fill(found.back(), r, normalInWorld, distance);
        return 1;
    }

    std::vector<Candidate> found;

private:
    static void Fill(Candidate& c, const btCollisionWorld::LocalConvexResult& r, bool normalInWorld, float distance) {
        Vec3 normal = FromBt(r.m_hitNormalLocal);
        // A normal given in the object's frame is turned by its basis alone; its position must not
        // be added to a direction.
        if (!normalInWorld)
            normal = FromBt(r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal);
        c.hit.collider = c.proxy->collider;
        c.hit.distance = distance;
        // Despite the field's name this is a world-space point, which Bullet's own closest-hit
        // callback also takes it to be.
        c.hit.point = FromBt(r.m_hitPointLocal);
        // A zero normal stays zero, since normalising it would give NaN.
        c.hit.normal = glm::length(normal) > 0 ? glm::normalize(normal) : normal;
    }
    uint32_t mask_;
    float travel_;
    const std::vector<Proxy*>& skip_;
};

// Expects a unit direction and a finite distance. The shape keeps its rotation along the way, and
// the result has one hit per collider, nearest first, with ties in proxy order.
std::vector<Candidate> Sweep(PhysicsWorld& world, const btConvexShape& shape, Vec3 from, Quat rotation, Vec3 direction,
                             float distance, uint32_t mask, const std::vector<Proxy*>& skip) {
    SweepCollector collect(mask, distance, skip);
    Vec3 to = from + direction * distance;
    world.collisionWorld().convexSweepTest(&shape, MakeTransform(from, rotation), MakeTransform(to, rotation), collect);
    std::sort(collect.found.begin(), collect.found.end(), [](const Candidate& a, const Candidate& b) {
        if (a.hit.distance != b.hit.distance) return a.hit.distance < b.hit.distance;
        return a.proxy->order < b.proxy->order;
    });
    // A member of a local object is not moved on return by itself; without the explicit move the
    // list would be copied.
    return std::move(collect.found);
}

}  // namespace

// ------------------------------------------------------------ rays

bool physics_detail::RayAgainst(const Proxy& p, Vec3 origin, Vec3 direction, float maxDistance, float& distance,
                                Vec3& normal) {
    // A rotation keeps lengths, so the distance found in the shape's frame holds in the world
    // unchanged and only the normal has to be turned back. The outputs are written on a hit alone,
    // in both branches.
    if (p.primitive.IsAnalytic()) {
        Quat inverse = glm::inverse(p.rotation);
        LocalHit local;
        if (!RayPrimitive(p.primitive, inverse * (origin - p.ShapeCenter()), inverse * direction, maxDistance, local))
            return false;
        distance = local.distance;
        normal = p.rotation * local.normal;
        return true;
    }
    // Other kinds go to Bullet as a test of this one object, without the broadphase. The fraction
    // it returns is scaled back by the range: 0.25 of 40 units is 10.
    Vec3 to = origin + direction * maxDistance;
    btCollisionWorld::ClosestRayResultCallback result(ToBt(origin), ToBt(to));
    btCollisionWorld::rayTestSingle(MakeTransform(origin, Quat(1, 0, 0, 0)), MakeTransform(to, Quat(1, 0, 0, 0)),
                                    p.object.get(), p.shape.get(), p.object->getWorldTransform(), result);
    if (!result.hasHit()) return false;
    distance = result.m_closestHitFraction * maxDistance;
    normal = glm::normalize(FromBt(result.m_hitNormalWorld));
    return true;
}

// On a miss the caller's hit is left as it was.
bool Physics::Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance, uint32_t layerMask) {
    auto hits = RayHits(origin, direction, maxDistance, layerMask);
    if (hits.empty()) return false;
    hit = hits.front().hit;
    return true;
}

bool Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask) {
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask);
}

std::vector<RaycastHit> Physics::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask) {
    std::vector<RaycastHit> out;
    for (auto& c : RayHits(origin, direction, maxDistance, layerMask)) out.push_back(c.hit);
    return out;
}

bool Physics::Linecast(Vec3 start, Vec3 end, RaycastHit& hit, uint32_t layerMask) {
    // The full difference can serve as the direction because RayHits normalises it, while its
    // length limits the ray to the end point. Two equal points give a zero direction and so no
    // hit.
    return Raycast(start, end - start, hit, glm::length(end - start), layerMask);
}

bool Physics::Linecast(Vec3 start, Vec3 end, uint32_t layerMask) {
    RaycastHit hit;
    return Linecast(start, end, hit, layerMask);
}

// ------------------------------------------------------------ sweeps

bool Physics::SphereCast(Vec3 origin, float radius, Vec3 direction, RaycastHit& hit, float maxDistance,
                         uint32_t layerMask) {
    // Adding the two numbers lets one check cover both, as a NaN in either makes the sum NaN.
    if (BadQuery(origin, direction, maxDistance + radius)) return false;
    float length = glm::length(direction);
    if (length <= 0 || !(maxDistance >= 0) || !(radius > 0)) return false;
    direction /= length;
    maxDistance = std::min(maxDistance, kMaxRange);
    PhysicsWorld& world = Synced();
    // A ball that starts in a collider ignores it; one that only touches it does not.
    std::vector<Proxy*> startedIn = BallContents(world, origin, radius - kSurfaceTolerance, layerMask);
    // The sweep uses the full radius while the start test used a slightly smaller one. A ball of
    // radius 0.5 resting on a floor is tested at 0.499, so the floor is not skipped and can still
    // be hit.
    btSphereShape ball(radius);
    auto hits = Sweep(world, ball, origin, Quat(1, 0, 0, 0), direction, maxDistance, layerMask, startedIn);
    if (hits.empty()) return false;
    hit = hits.front().hit;
    return true;
}

std::vector<RaycastHit> Physics::CapsuleCastAll(Vec3 point1, Vec3 point2, float radius, Vec3 direction,
                                                float maxDistance, uint32_t layerMask) {
    std::vector<RaycastHit> out;
    // BadQuery takes only two vectors, so the direction has its own check.
    if (BadQuery(point1, point2, maxDistance + radius) || RefuseNonFinite(nullptr, "a capsule cast", direction))
        return out;
    float length = glm::length(direction);
    if (length <= 0 || !(maxDistance >= 0) || !(radius > 0)) return out;
    direction /= length;
    maxDistance = std::min(maxDistance, kMaxRange);
    PhysicsWorld& world = Synced();
    Vec3 axis = point2 - point1;
    float half = glm::length(axis) * 0.5f;
    // Bullet's capsule stands along Y, so Y is turned onto the line between the points. Equal
    // points leave no line to follow, and the identity avoids dividing by zero.
    Quat rotation = half > 0 ? math::FromToRotation(Vec3(0, 1, 0), axis / (2 * half)) : Quat(1, 0, 0, 0);
    Vec3 center = (point1 + point2) * 0.5f;
    // Bullet wants the distance between the ball centres, not the full height: points 2 apart with
    // radius 0.5 pass 2 and make a capsule 3 long.
    btCapsuleShape capsule(radius, 2 * half);

    // Colliders the capsule starts in come first, at distance 0.
    std::vector<Proxy*> startedIn;
    Vec3 lo = glm::min(point1, point2) - Vec3(radius), hi = glm::max(point1, point2) + Vec3(radius);
    struct Any : btCollisionWorld::ContactResultCallback {
        bool touched = false;
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                                 const btCollisionObjectWrapper*, int, int) override {
            // Contacts no deeper than the tolerance are not a start inside; those colliders are
            // left for the sweep to find.
            if (cp.getDistance() < -kSurfaceTolerance) touched = true;
            return 0;
        }
    };
    btCollisionObject probe;
    probe.setCollisionShape(&capsule);
    probe.setWorldTransform(MakeTransform(center, rotation));
    for (Proxy* p : InBox(world, lo, hi, layerMask)) {
        // Made afresh for each collider, or one touch would mark all the later ones as touched.
        Any any;
        world.collisionWorld().contactPairTest(&probe, p->object.get(), any);
        if (any.touched) startedIn.push_back(p);
    }
    std::sort(startedIn.begin(), startedIn.end(), [](Proxy* a, Proxy* b) { return a->order < b->order; });
    for (Proxy* p : startedIn) {
        RaycastHit hit;
        hit.collider = p->collider;
        // A start inside has no entry point, so the capsule's centre and a normal facing against
        // the motion are given instead.
        hit.point = center;
        hit.normal = -direction;
        out.push_back(hit);
    }
    // The colliders already listed are passed as the skip list, so none appears twice. The swept
    // hits follow, nearest first.
    for (auto& c : Sweep(world, capsule, center, rotation, direction, maxDistance, layerMask, startedIn))
        out.push_back(c.hit);
    return out;
}

// ------------------------------------------------------------ overlaps

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, uint32_t layerMask) {
    return OverlapSphere(center, radius, layerMask, {});
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, uint32_t layerMask,
                                              const std::function<bool(const Collider&)>& keep) {
    std::vector<Collider*> out;
    // Zero is accepted, unlike in the casts, and asks what lies at a single point.
    if (BadQuery(center, Vec3(0), radius) || !(radius >= 0)) return out;
    PhysicsWorld& world = Synced();
    for (Proxy* p : BallContents(world, center, radius, layerMask, keep)) out.push_back(p->collider);
    return out;
}

bool Physics::CheckSphere(Vec3 center, float radius, uint32_t layerMask) {
    // Gathers the complete list before looking at it, so it costs as much as OverlapSphere.
    return !OverlapSphere(center, radius, layerMask).empty();
}

// ------------------------------------------------------------ settings

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    // The world stores which layers collide and the public calls speak of ignoring, so the flag is
    // inverted here and again when read.
    PhysicsWorld::Get().SetLayersCollide(layerA, layerB, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
    return !PhysicsWorld::Get().LayersCollide(layerA, layerB);
}

Vec3 Physics::gravity() { return PhysicsWorld::Get().gravity(); }
void Physics::SetGravity(Vec3 gravity) { PhysicsWorld::Get().SetGravity(gravity); }
void Physics::SyncTransforms() { PhysicsWorld::Get().Sync(); }
void Physics::Step(float seconds) {
    // Zero, negative and NaN times all fail this comparison and leave the world as it is.
    if (seconds > 0) PhysicsWorld::Get().Step(seconds);
}

}  // namespace eng
