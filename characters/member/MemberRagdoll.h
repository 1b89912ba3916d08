#pragma once
#include "engine/scene/Component.h"
#include "level/common/Game.h"

namespace game {

/// Gives a team member's rig its bone colliders and ragdoll bodies when the
/// member is made: kinematic triggers that follow the clips while it lives,
/// bodies that fall when it dies (the damage receiver switches them).
class MemberRagdoll : public Component {
public:
    static constexpr int kLivingBoneLayer = 12;
    /// The whole body's weight, shared out over the bones.
    float totalMass = 70;  // kg

    void OnCreate() override;

private:
    bool built_ = false;
};

}  // namespace game
