#pragma once
#include "characters/weapons/PelletGun.h"

namespace game {

/// The pump shotgun: seven pellets a shell, and a reload that ends
/// `reloadingTimeFix` seconds before its clip.
class PWShotgun : public PelletGun {
public:
    void CheckReloading() override;

protected:
    void HideWeaponSpot() override;
};

}  // namespace game
