#pragma once
#include "characters/weapons/ProtoWeapon.h"

#include <array>

namespace game {

/// What the two shotguns share: each trigger pull fires seven pellets, one
/// down the middle and six round it, every one with the full damage. Slung
/// on the back, draws from the shell pool.
class PelletGun : public ProtoWeapon {
public:
    static constexpr int kPellets = 7;
    static constexpr float kCentreSpread = 0.01f;
    /// Height of the four corner pellets over the forward length.
    static constexpr float kCornerRise = 0.4f;
    static constexpr float kPelletPanic = 15;

    /// The pellet directions of the last trigger pull.
    std::array<Vec3, kPellets> directions{};
    /// Mean forward length of the pattern: the larger, the tighter.
    int shootRadius = 30;
    /// Forward length of the next pull, drawn round shootRadius.
    int radius = 30;
    /// Seconds the reload ends before its clip does (the pump gun only).
    float reloadingTimeFix = 0;

    void OnCreate() override;
    void Fire() override;
    void HideInPocket() override;
    int GetAmmoCount() override;
    void SetAmmoCount(int newVal) override;
    void AddAmmoCount(int count) override;

protected:
    /// Deactivates "WeaponSpot"; the double barrel cannot do without it.
    virtual void HideWeaponSpot() = 0;

private:
    void DrawPattern();
    void FirePellet(Vec3 direction);
};

}  // namespace game
