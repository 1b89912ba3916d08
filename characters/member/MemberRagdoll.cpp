/*
 * Builds the member's ragdoll on creation. OnCreate turns each row of kLimbs into a
 * RagdollBonePlan, with bones looked up below "metarig" and capsules sized by FitToChild, then
 * hands the whole list to BuildRagdoll.
 */
#include "characters/member/MemberRagdoll.h"

#include "engine/core/Log.h"
#include "engine/physics/RagdollBuilder.h"
#include "engine/scene/Reflection.h"

#include <vector>

namespace game {

COMPONENT(MemberRagdoll, Component) {
    FIELD(totalMass);
    CREATE_ORDER(-10);
}

namespace {

// Bones run along their local -x toward their child (see art/README.md).
constexpr int kAlongBone = 0;

struct LimbPlan {
    const char* bone;    // below "metarig"
    const char* parent;  // the parent bone in the ragdoll; "" for the pelvis
    const char* child;   // the bone it reaches to, for its length
    ShapeKind shape;
    float radius;     // metres
    float massShare;  // of the whole body
};

// Each parent stands in a row above the limbs that name it; keep that order when adding one.
constexpr LimbPlan kLimbs[] = {
    {"Hips", "", "Spine/Spine1", ShapeKind::Capsule, 0.14f, 0.18f},
    {"Hips/Spine/Spine1", "Hips", "Spine2/Neck", ShapeKind::Capsule, 0.16f, 0.26f},
    {"Hips/Spine/Spine1/Spine2/Neck/Head", "Hips/Spine/Spine1", "", ShapeKind::Sphere, 0.12f, 0.08f},
    {"Hips/Spine/Spine1/Spine2/LeftShoulder/LeftArm", "Hips/Spine/Spine1", "LeftForeArm", ShapeKind::Capsule, 0.055f,
     0.035f},
    {"Hips/Spine/Spine1/Spine2/LeftShoulder/LeftArm/LeftForeArm", "Hips/Spine/Spine1/Spine2/LeftShoulder/LeftArm",
     "LeftHand", ShapeKind::Capsule, 0.045f, 0.025f},
    {"Hips/Spine/Spine1/Spine2/RightShoulder/RightArm", "Hips/Spine/Spine1", "RightForeArm", ShapeKind::Capsule, 0.055f,
     0.035f},
    {"Hips/Spine/Spine1/Spine2/RightShoulder/RightArm/RightForeArm", "Hips/Spine/Spine1/Spine2/RightShoulder/RightArm",
     "RightHand", ShapeKind::Capsule, 0.045f, 0.025f},
    {"Hips/LeftUpLeg", "Hips", "LeftLeg", ShapeKind::Capsule, 0.08f, 0.1f},
    {"Hips/LeftUpLeg/LeftLeg", "Hips/LeftUpLeg", "LeftFoot", ShapeKind::Capsule, 0.06f, 0.06f},
    {"Hips/RightUpLeg", "Hips", "RightLeg", ShapeKind::Capsule, 0.08f, 0.1f},
    {"Hips/RightUpLeg/RightLeg", "Hips/RightUpLeg", "RightFoot", ShapeKind::Capsule, 0.06f, 0.06f},
};

/// A capsule from the bone to the bone it reaches, in the bone's frame.
void FitToChild(RagdollBonePlan& plan, const Object& bone, const Object* child) {
    // Without a child bone the plan keeps its default centre, height and direction.
    if (!child) return;
    Vec3 reach = bone.InverseTransformPoint(child->position());
    float length = glm::length(reach);
    plan.center = reach * 0.5f;
    // The height includes both round ends. A child 0.3 m away with radius 0.055 gives a centre
    // 0.15 m along the bone and a height of 0.41 m.
    plan.height = length + 2 * plan.radius;
    plan.direction = kAlongBone;
}

}  // namespace

void MemberRagdoll::OnCreate() {
    // built_ is set only at the very end, so a call that found no rig leaves it false and a later
    // call may try again.
    if (built_) return;
    Object* rig = object().Find("metarig");
    if (!rig) {
        Log::Error("{}: no \"metarig\" to build the ragdoll on", object().Path());
        return;
    }
    std::vector<RagdollBonePlan> plans;
    for (const LimbPlan& limb : kLimbs) {
        RagdollBonePlan plan;
        plan.bone = rig->Find(limb.bone);
        plan.parent = *limb.parent ? rig->Find(limb.parent) : nullptr;
        plan.shape = limb.shape;
        plan.radius = limb.radius;
        // With a totalMass of 80 the hips get 80 * 0.18 = 14.4.
        plan.mass = totalMass * limb.massShare;
        if (plan.bone && *limb.child) FitToChild(plan, *plan.bone, plan.bone->Find(limb.child));
        // Moves the head's sphere one radius along the bone, so that its surface, not its centre,
        // lies at the bone's origin.
        if (limb.shape == ShapeKind::Sphere) plan.center = Vec3(-limb.radius, 0, 0);
        plans.push_back(plan);
    }
    BuildRagdoll(plans, kLivingBoneLayer);
    built_ = true;
}

}  // namespace game
