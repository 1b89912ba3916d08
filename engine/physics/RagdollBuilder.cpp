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

Collider* AddShape(Object& bone, const RagdollBoneSpec& spec) {
    switch (spec.shape) {
        case ShapeKind::Box: {
            auto* box = bone.AddComponent<BoxCollider>();
            box->center = spec.center;
            box->size = spec.size;
            return box;
        }
        case ShapeKind::Sphere: {
            auto* ball = bone.AddComponent<SphereCollider>();
            ball->center = spec.center;
            ball->radius = spec.radius;
            return ball;
        }
        default: {
            auto* capsule = bone.AddComponent<CapsuleCollider>();
            capsule->center = spec.center;
            capsule->radius = spec.radius;
            capsule->height = spec.height;
            capsule->direction = spec.direction;
            return capsule;
        }
    }
}

}  // namespace

std::vector<RagdollBone> BuildRagdoll(const std::vector<RagdollBoneSpec>& bones, int aliveLayer) {
    std::vector<RagdollBone> built;
    for (const RagdollBoneSpec& spec : bones) {
        if (!spec.bone) {
            Log::Error("Ragdoll: a bone in the list has no object; skipped");
            continue;
        }
        RagdollBone part;
        part.bone = spec.bone;
        part.collider = AddShape(*spec.bone, spec);
        part.collider->isTrigger = true;
        part.body = spec.bone->AddComponent<Rigidbody>();
        part.body->mass = spec.mass;
        part.body->isKinematic = true;
        part.body->useGravity = false;
        part.body->continuousCollision = true;
        if (aliveLayer >= 0) spec.bone->layer = aliveLayer;
        if (spec.parent) {
            Rigidbody* parentBody = spec.parent->GetComponent<Rigidbody>();
            if (!parentBody) {
                Log::Error("Ragdoll: the parent of {} has no body yet; list parents first", spec.bone->Path());
            } else {
                part.joint = spec.bone->AddComponent<CharacterJoint>();
                part.joint->connectedBody = parentBody;
                part.joint->twistAxis = spec.twistAxis;
                part.joint->twistLimit = spec.twistLimit;
                part.joint->swingLimit = spec.swingLimit;
                part.joint->swingLimit2 = spec.swingLimit2;
                part.joint->CaptureRest();
            }
        }
        built.push_back(part);
    }
    return built;
}

}  // namespace eng
