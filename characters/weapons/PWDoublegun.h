#pragma once
#include "characters/weapons/PelletGun.h"

namespace game {

/// The double barrel: seven pellets a shell, a reload as long as its clip.
/// Its template must carry a "WeaponSpot".
class PWDoublegun : public PelletGun {
protected:
    void HideWeaponSpot() override;
};

}  // namespace game
