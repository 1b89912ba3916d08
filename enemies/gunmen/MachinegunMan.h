#pragma once
#include "enemies/gunmen/Ubot.h"

namespace game {

/// The machine gunner: a gunman that, in range, stops, roars and plays one
/// long "Shoot" clip, turning slowly toward its target while the gun sprays
/// along the gun model's axis from the 2nd to the 11th second with a
/// magazine that never runs out; then it pursues and, still in range, sprays
/// again.
class MachinegunMan : public Ubot {
public:
    static constexpr float kSprayFrom = 2;       // seconds into the clip
    static constexpr float kSprayUntil = 11;     // seconds into the clip
    static constexpr float kSprayTurnSpeed = 2;  // the slow turn from the first spray on
    static constexpr float kSprayFade = 0.3f;    // seconds
    static constexpr int kEndlessMagazine = 99;

    /// Kept for content that sets it.
    float toPlayerRotationTime = 2;

    void AimWeapon() override;
    virtual void Shooting();
    virtual void WeaponFire();
    void StartPursuit() override;
    void GetHit(Ref<Object> shooter) override;
    void Disaim() override;
    void TurnToTarget(Ref<Object> newTarget) override;
};

}  // namespace game
