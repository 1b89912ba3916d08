/*
 * Hides the "WeaponSpot" child if there is one, and shortens the reload: a 3 s clip with a
 * reloadingTimeFix of 0.5 ends after 2.5 s.
 */
#include "characters/weapons/PWShotgun.h"

#include "engine/scene/Reflection.h"

namespace game {

COMPONENT(PWShotgun, PelletGun) {}

void PWShotgun::HideWeaponSpot() {
    weaponSpot = object().Find("WeaponSpot");
    if (weaponSpot) weaponSpot->SetActive(false);
}

void PWShotgun::CheckReloading() { EndReloadAfter(ReloadClipSeconds() - reloadingTimeFix); }

}  // namespace game
