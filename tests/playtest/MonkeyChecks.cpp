/*
 * Walks every object under the world's roots and gives a message for the first broken one: a pose
 * that isn't finite, then a body's velocity, then a living member out of bounds. LevelBounds
 * measures the box that the member check needs, and FindFault only reads it, so a caller must
 * measure again after a scene change, as RunMonkey does, or members are judged by the old level.
 */
#include "tests/playtest/MonkeyChecks.h"

#include "characters/member/PlayerDamageReciever.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/CharacterMotor.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Layers.h"
#include "engine/scene/World.h"

#include <fmt/format.h>

#include <cmath>

namespace playtest {
namespace {

constexpr float kFallFloor = -20;    // metres; below this (or this far below the level) a member has fallen out
// The box spans object positions, not their shapes, so the margin also has to cover what sticks
// out.
constexpr float kBoundsMargin = 60;  // metres beyond the level's objects

bool Finite(eng::Vec3 p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }
bool Finite(eng::Quat q) {
    return std::isfinite(q.w) && std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z);
}

// Visits a parent before its children, so in a broken chain the topmost object is the one
// reported.
template <typename Fn>
void ForEachObject(const eng::Object& o, Fn&& fn) {
    fn(o);
    for (auto& child : o.children()) ForEachObject(*child, fn);
}
template <typename Fn>
void ForEachObject(Fn&& fn) {
    for (auto& root : eng::World::Get().roots()) ForEachObject(*root, fn);
}

// Bodies keep their own velocities; a NaN there reaches the pose a step later,
// or never when the body sleeps.
std::optional<std::string> BodyFault(const eng::Object& o) {
    for (auto& c : o.components()) {
        const char* what = nullptr;
        if (auto* body = dynamic_cast<const eng::Rigidbody*>(c.get())) {
            if (!Finite(body->simulatedVelocity) || !Finite(body->simulatedAngularVelocity)) what = "rigid body";
        } else if (auto* motor = dynamic_cast<const eng::CharacterMotor*>(c.get())) {
            if (!Finite(motor->movement.velocity) || !Finite(motor->inputMoveDirection)) what = "character motor";
        } else if (auto* controller = dynamic_cast<const eng::CharacterController*>(c.get())) {
            if (!Finite(controller->velocity())) what = "character controller";
        }
        if (what) return fmt::format("NaN in the velocity of the {} of '{}'", what, o.name);
    }
    return std::nullopt;
}

std::optional<std::string> MemberFault(const eng::Object& o, const LevelBox& level) {
    if (o.tag != "Player") return std::nullopt;
    auto* health = o.GetComponent<game::PlayerDamageReciever>();
    if (!health || health->dead || !o.activeInHierarchy()) return std::nullopt;
    eng::Vec3 p = o.position();
    // The lower floor wins: a level.min.y of -5 gives min(-20, -25) = -25, while 10 gives min(-20,
    // -10) = -20.
    float floor = level.empty() ? kFallFloor : std::min(kFallFloor, level.min.y + kFallFloor);
    if (p.y < floor) return fmt::format("team member '{}' fell to y={:.1f}", o.name, p.y);
    // Contains bounds height as well, so a member more than 60 m above the highest level object
    // has left too.
    if (!level.empty() && !level.Contains(p, kBoundsMargin))
        return fmt::format("team member '{}' left the level at ({:.1f}, {:.1f}, {:.1f})", o.name, p.x, p.y, p.z);
    return std::nullopt;
}

}  // namespace

// The first point replaces both infinities, as min(INFINITY, p) and max(-INFINITY, p) are p.
void LevelBox::Add(eng::Vec3 p) {
    min = glm::min(min, p);
    max = glm::max(max, p);
}

bool LevelBox::Contains(eng::Vec3 p, float margin) const {
    return glm::all(glm::greaterThanEqual(p, min - margin)) && glm::all(glm::lessThanEqual(p, max + margin));
}

LevelBox LevelBounds() {
    LevelBox box;
    ForEachObject([&](const eng::Object& o) {
        if (o.layer == eng::Layers::kLevel) box.Add(o.position());
    });
    return box;
}

std::optional<std::string> FindFault(const LevelBox& level) {
    std::optional<std::string> fault;
    ForEachObject([&](const eng::Object& o) {
        // The walk can't be cut short, so once a fault is set the remaining objects are passed
        // over.
        if (fault) return;
        if (!Finite(o.localPosition()) || !Finite(o.localRotation()) || !Finite(o.localScale()))
            fault = fmt::format("NaN or infinity in the pose of '{}'", o.name);
        else if (auto body = BodyFault(o))
            fault = body;
        else
            fault = MemberFault(o, level);
    });
    return fault;
}

}  // namespace playtest
