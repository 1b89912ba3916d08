#pragma once
#include "characters/weapons/ProtoWeapon.h"

namespace game {

/// A pistol: holstered on the right thigh, draws from the pistol pool.
class PWPistol : public ProtoWeapon {
public:
    void HideInPocket() override;
    int GetAmmoCount() override;
    void SetAmmoCount(int newVal) override;
    void AddAmmoCount(int count) override;
};

}  // namespace game
