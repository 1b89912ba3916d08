#pragma once
// Switches every bone body below its object between the living set-up
// (kinematic triggers that follow the animation) and a ragdoll (solid bodies
// with gravity that drive the bones), any number of times, from the present pose.
#include "engine/scene/Component.h"

namespace eng {

class Rigidbody;

class Ragdoll : public Component {
public:
    /// Layer of the bones while alive and while a ragdoll; -1 keeps the bone's layer.
    int aliveLayer = -1;
    int ragdollLayer = -1;

    void SetRagdoll(bool on);
    bool isRagdoll() const { return ragdoll_; }
    /// Every body below the object, itself included, active ones only.
    std::vector<Rigidbody*> Bodies() const;

    void OnCreate() override;

private:
    bool ragdoll_ = false;
};

}  // namespace eng
