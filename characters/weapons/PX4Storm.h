#pragma once
#include "characters/weapons/ProtoWeapon.h"

namespace game {

/// The storm carbine: its pool always reads 99 and takes no writes, so it
/// never runs dry yet still reloads its magazine. Holstered on the left
/// thigh; ammunition it hands out on the ground goes to the pistol pool.
class PX4Storm : public ProtoWeapon {
public:
    static constexpr int kEndlessPool = 99;

    void HideInPocket() override;
    int GetAmmoCount() override;
    void SetAmmoCount(int newVal) override;
    void AddAmmoCount(int count) override;
    virtual int GetMaximumBullets();
};

}  // namespace game
