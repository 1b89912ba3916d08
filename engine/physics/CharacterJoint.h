#pragma once
// A ragdoll joint between this object's body and its parent bone's body: the
// bone turns about its anchor (its own origin) within a cone of `swingLimit`
// degrees around `twistAxis` and twists up to `twistLimit` degrees about it.
// The limits are measured from the pose the two bones had when the joint
// first came to life, so teleports and animation do not shift them.
#include "engine/core/Maths.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace eng {

class Rigidbody;

class CharacterJoint : public Component {
public:
    Ref<Rigidbody> connectedBody;
    Vec3 twistAxis{0, 1, 0};  // local to this bone
    float twistLimit = 20;    // degrees either way
    float swingLimit = 40;    // degrees
    float swingLimit2 = 40;   // degrees, about the second swing axis

    /// Takes the present pose of the two bones as the one the limits are measured from.
    void CaptureRest();

    void OnCreate() override;
    void OnDestroy() override;
    ~CharacterJoint() override;

    // Kept by the physics world: the parent's frame of the anchor, once known.
    bool restKnown = false;
    Vec3 restAnchorInParent{0};
    Quat restRotationInParent{1, 0, 0, 0};
};

}  // namespace eng
