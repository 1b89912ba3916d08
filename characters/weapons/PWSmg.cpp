/*
 * Keeps its ammunition in the controller's bullets and asks for a free back holder each time it is
 * put away. With no controller the holder becomes null, the pool reads 0 and changes are dropped.
 */
#include "characters/weapons/PWSmg.h"

#include "characters/weapons/WeaponController.h"
#include "engine/scene/Reflection.h"

namespace game {

COMPONENT(PWSmg, ProtoWeapon) {}

void PWSmg::HideInPocket() { weaponHolder = weaponController ? weaponController->GetFreeBackholder() : nullptr; }

int PWSmg::GetAmmoCount() { return weaponController ? weaponController->bullets : 0; }

void PWSmg::SetAmmoCount(int newVal) {
    if (weaponController) weaponController->bullets = newVal;
}

void PWSmg::AddAmmoCount(int count) {
    if (weaponController) weaponController->AddBullets(count);
}

}  // namespace game
