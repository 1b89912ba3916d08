#pragma once
// Builds ragdoll bones on an existing skeleton: a collider, a body and (below
// the first bone) a joint to the parent bone's body, in the living set-up
// (kinematic triggers without gravity).
#include "engine/core/Maths.h"
#include "engine/physics/Collider.h"

#include <vector>

namespace eng {

class Object;
class Rigidbody;
class CharacterJoint;

struct RagdollBonePlan {
    Object* bone = nullptr;
    Object* parent = nullptr;  // the parent bone's object; nullptr for the pelvis
    ShapeKind shape = ShapeKind::Capsule;
    Vec3 center{0};
    Vec3 size{0.2f};  // box edges
    float radius = 0.1f;
    float height = 0.4f;
    int direction = 1;
    float mass = 5;                                            // kg
    float twistLimit = 20, swingLimit = 40, swingLimit2 = 40;  // degrees
    Vec3 twistAxis{0, 1, 0};
};

struct RagdollBone {
    Object* bone = nullptr;
    Collider* collider = nullptr;
    Rigidbody* body = nullptr;
    CharacterJoint* joint = nullptr;  // nullptr for the pelvis
};

/// Adds the parts in list order; a parent must come before its children.
/// Bones without an object are skipped with an error.
std::vector<RagdollBone> BuildRagdoll(const std::vector<RagdollBonePlan>& bones, int aliveLayer);

}  // namespace eng
