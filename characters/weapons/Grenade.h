#pragma once
#include "characters/weapons/Explosive.h"

namespace game {

/// The hand grenade a member throws: warns the enemies that run from
/// grenades 1 s after the throw and bursts at 1.5 s, then lies invisible
/// until the thrower's 7 s are up.
class Grenade : public Explosive {
public:
    static constexpr float kWarnSeconds = 1;
    static constexpr float kFuseSeconds = 1.5f;
    /// The spin given with a throw, about the grenade's forward axis.
    static constexpr float kThrowTorque = -180;

    /// Child "Spotter": shown while the grenade is live.
    Ref<Object> grenadeSpot;

    void OnCreate() override;
    void OnStart() override;

    virtual void Throw(Vec3 dir);
    virtual void WarnSphere();
    virtual void MakeActive();
    virtual void Renew();
    void MakeFullyInactive() override;
};

}  // namespace game
