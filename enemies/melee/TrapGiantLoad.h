#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "level/common/DamageParams.h"
#include "level/common/Game.h"

namespace game {

class TrapGiant;

/// One of the giant's two breakable loads, on an object of its own that a
/// relay part feeds: every hit throws its particles, and the hit that takes
/// it below zero blows it up, hides it and tells the giant.
class TrapGiantLoad : public Component {
public:
    static constexpr float kEffectLifetime = 3;  // seconds

    Ref<TrapGiant> giant;
    float loadHealth = 600;
    float totalHealth = 600;
    Prefab particleGO;
    Prefab explosionGO;

    void OnStart() override;
    virtual void GetDamage(DamageParams damage);
    /// Whole again, for a revived giant.
    virtual void Reset();
};

}  // namespace game
