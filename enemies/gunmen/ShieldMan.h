#pragma once
#include "enemies/gunmen/Ubot.h"
#include "engine/scene/Prefab.h"

namespace game {

/// The shield bearer: a gunman that, in a fight, alternates between standing
/// behind its shield turned toward its target and lowering it to fire, each
/// phase for a random 2 to 5 s, with a magazine that never runs out and a
/// short aim-up. A target within 2 m gets the close attack. It is never
/// stunned by hits; when it dies its shield drops as an object of its own.
class ShieldMan : public Ubot {
public:
    static constexpr float kDroppedShieldSeconds = 50;
    static constexpr float kAimUpShare = 0.5f;  // of the "Aim" clip before firing
    static constexpr int kEndlessMagazine = 99;
    /// Where the lowered shield hangs, on the bearer's root: beside the left
    /// leg, edge on to the front, so it no longer covers the body he fires from.
    static constexpr Vec3 kLoweredShieldPosition{-0.45f, 0.55f, 0};

    /// The carried shield: hidden at death, shown at revival.
    Ref<Object> shieldRef;
    /// The dropped shield made at death.
    Prefab newShieldPref;
    Timer shootTimer;
    Timer shieldTimer;
    float closeAttackDistance = 2;               // metres
    float minShieldTime = 2, maxShieldTime = 5;  // seconds
    float minShootTime = 2, maxShootTime = 5;    // seconds
    float randomShieldTime = 3;
    float randomShootTime = 3;

    void OnCreate() override;
    void Pursuiting() override;
    virtual void StayShielded();
    void MakeCloseAttack() override;
    void AimingProcess() override;
    void InAiming() override;
    void Disaim() override;
    void KillMain() override;
    void MainRevive() override;
    void GetHit(Ref<Object> shooter) override;

    /// Takes the shield off the steadying forearm to fire, and straps it back.
    void LowerShield();
    void RaiseShield();

private:
    /// The forearm the shield is strapped to, and its pose there.
    Ref<Object> shieldArm;
    Vec3 carriedShieldPosition{0};
    Quat carriedShieldRotation{1, 0, 0, 0};
    bool shieldLowered = false;

    void DrawShieldTime();
    void DrawShootTime();
    bool TargetWithinCloseReach();
    void FireEndlessly();
};

}  // namespace game
