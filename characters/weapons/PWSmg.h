#pragma once
#include "characters/weapons/ProtoWeapon.h"

namespace game {

/// A two-handed automatic: slung on the back, draws from the rifle pool.
class PWSmg : public ProtoWeapon {
public:
    void HideInPocket() override;
    int GetAmmoCount() override;
    void SetAmmoCount(int newVal) override;
    void AddAmmoCount(int count) override;
};

}  // namespace game
