#pragma once
#include "characters/weapons/ProtoWeapon.h"
#include "engine/scene/Prefab.h"

namespace game {

/// The pump launcher: the player's pull lobs a round from `starter` that
/// bursts on contact; the team AI's shot stays the base's single ray. Slung
/// on the back, draws from the launcher pool.
class PWPumpLauncher : public ProtoWeapon {
public:
    static constexpr float kLaunchImpulse = 4;
    static constexpr int kMaximumBullets = 99;
    /// A round that never touches anything (lobbed out of the level) is
    /// gone this long after the shot; one that bursts sooner keeps its 5 s.
    static constexpr float kRoundLifeCapSeconds = 30;

    /// The round, carrying a LauncherGrenade.
    Prefab grenade;
    /// Where rounds appear, at the muzzle and clear of the carrier.
    Ref<Object> starter;

    void Fire() override;
    void HideInPocket() override;
    int GetAmmoCount() override;
    void SetAmmoCount(int newVal) override;
    void AddAmmoCount(int count) override;
    virtual int GetMaximumBullets();
};

}  // namespace game
