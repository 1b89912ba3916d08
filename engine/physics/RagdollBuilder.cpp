/*
 * Turns a list of bone plans into live components, one bone at a time and in list order. The order
 * carries the skeleton: a joint can only be made if the parent bone already holds a Rigidbody, so
 * the pelvis comes first. The returned records point at components owned by the bones.
 */
#include "engine/physics/RagdollBuilder.h"

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Object.h"

namespace eng {
namespace {

Collider* AddShape(Object& bone, const RagdollBonePlan& plan) {
    switch (plan.shape) {
        case ShapeKind::Box: {
            auto* box = bone.AddComponent<BoxCollider>();
            box->center = plan.center;
            box->size = plan.size;
            return box;
        }
        case ShapeKind::Sphere: {
            auto* ball = bone.AddComponent<SphereCollider>();
            ball->center = plan.center;
            ball->radius = plan.radius;
            return ball;
        }
        // Capsule, and any kind without a case above, ends up here, so each bone gets a collider.
        default: {
            auto* capsule = bone.AddComponent<CapsuleCollider>();
            capsule->center = plan.center;
            capsule->radius = plan.radius;
            capsule->height = plan.height;
            capsule->direction = plan.direction;
            return capsule;
        }
    }
}

}  // namespace

std::vector<RagdollBone> BuildRagdoll(const std::vector<RagdollBonePlan>& bones, int aliveLayer) {
    std::vector<RagdollBone> built;
    for (const RagdollBonePlan& plan : bones) {
        if (!plan.bone) {
            Log::Error("Ragdoll: a bone in the list has no object; skipped");
            continue;
        }
        RagdollBone part;
        part.bone = plan.bone;
        part.collider = AddShape(*plan.bone, plan);
        part.collider->isTrigger = true;
        part.body = plan.bone->AddComponent<Rigidbody>();
        part.body->mass = plan.mass;
        part.body->isKinematic = true;
        part.body->useGravity = false;
        part.body->continuousCollision = true;
        // A negative aliveLayer leaves the bone on the layer it already has.
        if (aliveLayer >= 0) plan.bone->layer = aliveLayer;
        if (plan.parent) {
            // Looks for the body on the parent object itself, so a body made before this call also
            // counts. Without one the bone keeps its collider and body but joint stays null.
            Rigidbody* parentBody = plan.parent->GetComponent<Rigidbody>();
            if (!parentBody) {
                Log::Error("Ragdoll: the parent of {} has no body yet; list parents first", plan.bone->Path());
            } else {
                part.joint = plan.bone->AddComponent<CharacterJoint>();
                part.joint->connectedBody = parentBody;
                part.joint->twistAxis = plan.twistAxis;
                part.joint->twistLimit = plan.twistLimit;
                part.joint->swingLimit = plan.swingLimit;
                part.joint->swingLimit2 = plan.swingLimit2;
                // Records the rest pose from the skeleton as it stands now; SyncJoints later
                // measures the limits from that pose.
                part.joint->CaptureRest();
            }
        }
        built.push_back(part);
    }
    return built;
}

}  // namespace eng
