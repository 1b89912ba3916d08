#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "level/common/Game.h"

namespace game {

/// A spiked trap that kills on contact and bursts into gore: a team member
/// collapses as a ragdoll with the death screen, an enemy dies through its root.
class KillingWood : public Component {
public:
    static constexpr float kGoreSeconds = 3;

    /// The gore effect; none by default.
    Prefab particles;

    void OnTriggerEnter(Collider* col) override;
    virtual void GenerateMeat(Collider* col);
};

}  // namespace game
