#include "engine/physics/CharacterController.h"

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/internal/PhysicsWorld.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/Time.h"

namespace eng {

using namespace physics_detail;

COMPONENT(CharacterController, Collider) {
    FIELD(radius);
    FIELD(height);
    FIELD(center);
    FIELD(slopeLimit);
    FIELD(stepOffset);
    FIELD(skinWidth);
}

namespace {

constexpr int kMaxSlides = 4;
constexpr int kMaxRecoveries = 4;
constexpr float kMinMove = 1e-5f;
constexpr float kGapShare = 0.1f;         // of skinWidth: the distance kept to surfaces
constexpr float kCeilingNormalY = -0.5f;  // a surface facing further down than this is above
const Vec3 kUp(0, 1, 0);
constexpr float kEdgeProbeInset = 0.02f;  // metres past a step's edge onto its top
constexpr float kEdgeProbeLift = 0.05f;

/// One move in progress: the capsule's place and what it touched.
class Motion {
public:
    Motion(PhysicsWorld& world, const Proxy& self, const CharacterController& cc) : world_(world), self_(self) {
        position = self.position;
        gap_ = std::clamp(cc.skinWidth * kGapShare, 1e-4f, 0.05f);
        cosSlope_ = std::cos(glm::radians(std::clamp(cc.slopeLimit, 0.f, 90.f)));
        layer_ = self.layer;
    }

    bool Walkable(Vec3 normal) const { return normal.y >= cosSlope_ - 1e-4f; }

    /// Pushes the capsule out of whatever solid it overlaps, deepest contacts
    /// first, never further than needed.
    void Recover() {
        for (int i = 0; i < kMaxRecoveries; ++i) {
            auto contacts = Contacts();
            Vec3 push(0);
            for (const Contact& c : contacts) {
                Vec3 n = c.normal;
                if (glm::length(n) < 0.5f) n = Vec3(1, 0, 0);  // two shapes on one spot: any way out will do
                float needed = c.depth + gap_ - glm::dot(push, n);
                if (needed > 0) push += n * needed;
            }
            if (glm::length(push) < kMinMove) return;
            position += push;
        }
    }

    /// Rises by up to `distance`; returns how far it got.
    float Rise(float distance) {
        if (distance <= kMinMove) return 0;
        SweepResult hit = Sweep(kUp * distance);
        float travel = hit.hit ? std::max(0.f, hit.fraction * distance - gap_) : distance;
        if (hit.hit) flags |= kCollidedAbove;
        position += kUp * travel;
        return travel;
    }

    /// Slides along what it meets; steep slopes count as walls.
    void Slide(Vec3 move) {
        Vec3 remaining = move;
        Vec3 lastPlane(0);
        for (int i = 0; i < kMaxSlides && glm::length(remaining) > kMinMove; ++i) {
            SweepResult hit;
            if (!Advance(remaining, hit)) return;
            Vec3 n = Classify(hit.normal);
            if (!Walkable(n) && n.y > 0) {
                Vec3 flat(n.x, 0, n.z);
                if (glm::length(flat) > 1e-4f) n = glm::normalize(flat);
            }
            remaining -= n * glm::dot(remaining, n);
            if (lastPlane != Vec3(0) && glm::dot(remaining, lastPlane) < 0) {
                // Two planes: only the crease between them is left.
                Vec3 crease = glm::cross(lastPlane, n);
                float creaseLength = glm::length(crease);
                remaining =
                    creaseLength > 1e-4f ? crease / creaseLength * glm::dot(remaining, crease / creaseLength) : Vec3(0);
            }
            // Never back out of a corner: that is where jitter comes from.
            if (glm::dot(remaining, move) <= 0) return;
            lastPlane = n;
        }
    }

    /// Falls by up to `distance`: stops on walkable ground, slides down steep ground.
    void Descend(float distance) {
        Vec3 remaining = -kUp * distance;
        for (int i = 0; i < kMaxSlides && glm::length(remaining) > kMinMove; ++i) {
            SweepResult hit;
            if (!Advance(remaining, hit)) return;
            Vec3 n = Classify(hit.normal);
            if (n.y <= 0) return;
            if (Walkable(n) || StandsOnEdge(hit)) {
                landedSteep = false;
                return;
            }
            landedSteep = true;
            remaining -= n * glm::dot(remaining, n);
            if (remaining.y >= 0) return;
        }
    }

    Vec3 position;
    float stepTop = 0;  // the highest edge it may stand on: one step above where it started
    uint32_t flags = kCollidedNone;
    Vec3 groundNormal{0, 1, 0};
    bool landedSteep = false;

private:
    // Moves along `move` until something blocks it, keeping the gap; leaves in
    // `move` what is left. False when nothing was in the way.
    bool Advance(Vec3& move, SweepResult& hit) {
        float length = glm::length(move);
        Vec3 direction = move / length;
        hit = Sweep(move);
        if (!hit.hit) {
            position += move;
            move = Vec3(0);
            return false;
        }
        float travel = std::max(0.f, hit.fraction * length - gap_);
        position += direction * travel;
        move = direction * (length - travel);
        return true;
    }

    Vec3 Center(Vec3 at) const { return at + self_.rotation * self_.centerOffset; }

    SweepResult Sweep(Vec3 move) {
        return world_.SweepCapsule(self_, Center(position), Center(position + move), self_.rotation,
                                   self_.primitive.radius, self_.primitive.halfSegment, layer_);
    }

    std::vector<Contact> Contacts() {
        return world_.CapsuleContacts(self_, Center(position), self_.rotation, self_.primitive.radius,
                                      self_.primitive.halfSegment, layer_);
    }

    // Landing on the rounded edge of a step gives a steep normal; the face
    // under the contact tells whether it is a step top or a steep slope.
    bool StandsOnEdge(SweepResult& hit) {
        Proxy* other = PhysicsWorld::ProxyOf(hit.collider);
        Vec3 inward(-hit.normal.x, 0, -hit.normal.z);
        if (!other || glm::length(inward) < 1e-4f || hit.point.y > stepTop) return false;
        Vec3 probe = hit.point + glm::normalize(inward) * kEdgeProbeInset + kUp * kEdgeProbeLift;
        float distance;
        Vec3 face;
        if (!RayAgainst(*other, probe, -kUp, 2 * kEdgeProbeLift, distance, face) || !Walkable(face)) return false;
        groundNormal = face;
        return true;
    }

    Vec3 Classify(Vec3 normal) {
        if (normal.y > 0 && normal.y >= 0.01f) {
            flags |= kCollidedBelow;
            groundNormal = normal;
        } else if (normal.y < kCeilingNormalY) {
            flags |= kCollidedAbove;
        } else {
            flags |= kCollidedSides;
        }
        return normal;
    }

    PhysicsWorld& world_;
    const Proxy& self_;
    float gap_ = 0.008f;
    float cosSlope_ = 0.7f;
    int layer_ = 0;
};

}  // namespace

ShapeDesc CharacterController::Shape() const { return CapsuleShape(center, radius, height, 1); }

void CharacterController::OnDisable() {
    Collider::OnDisable();
    velocity_ = Vec3(0);
    grounded_ = false;
    flags_ = kCollidedNone;
}

uint32_t CharacterController::Move(Vec3 delta) {
    if (!live() || RefuseNonFinite(GetObject(), "a move", delta)) return kCollidedNone;
    PhysicsWorld& world = PhysicsWorld::Get();
    // The motors phase has synced everything already; a move from elsewhere syncs first.
    if (world.inMotorPhase())
        world.SyncOne(this);
    else
        world.Sync();
    Proxy* self = PhysicsWorld::ProxyOf(this);
    if (!self || !self->inWorld) return kCollidedNone;

    Motion motion(world, *self, *this);
    motion.Recover();
    Vec3 start = motion.position;
    motion.stepTop = start.y + std::max(stepOffset, 0.f) + 0.02f;
    Vec3 horizontal(delta.x, 0, delta.z);
    float stepUp = grounded_ && glm::length(horizontal) > kMinMove ? std::max(stepOffset, 0.f) : 0.f;
    float risen = motion.Rise(stepUp + std::max(delta.y, 0.f));
    motion.Slide(horizontal);
    motion.Descend(std::min(risen, stepUp) + std::max(-delta.y, 0.f));
    if (stepUp > 0 && motion.landedSteep) {
        // The step put it on ground too steep to stand on: walk without stepping.
        Motion flat(world, *self, *this);
        flat.position = start;
        flat.stepTop = start.y;
        flat.Slide(horizontal);
        flat.Descend(std::max(-delta.y, 0.f));
        motion.position = flat.position;
        motion.flags = flat.flags;
        motion.groundNormal = flat.groundNormal;
    }

    object().SetPosition(motion.position);
    world.SyncOne(this);
    flags_ = motion.flags;
    grounded_ = (flags_ & kCollidedBelow) != 0;
    groundNormal_ = motion.groundNormal;
    velocity_ = Time::delta > 0 ? (motion.position - start) / Time::delta : Vec3(0);
    return flags_;
}

}  // namespace eng
