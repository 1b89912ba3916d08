/*
 * Connects the pistol to the controller's pistolHolder and mm42 count. Without a controller the
 * holder becomes null, the count reads 0 and changes are dropped, so callers need no test of their
 * own.
 */
#include "characters/weapons/PWPistol.h"

#include "characters/weapons/WeaponController.h"
#include "engine/scene/Reflection.h"

namespace game {

COMPONENT(PWPistol, ProtoWeapon) {}

void PWPistol::HideInPocket() { weaponHolder = weaponController ? weaponController->pistolHolder : nullptr; }

int PWPistol::GetAmmoCount() { return weaponController ? weaponController->mm42 : 0; }

void PWPistol::SetAmmoCount(int newVal) {
    if (weaponController) weaponController->mm42 = newVal;
}

void PWPistol::AddAmmoCount(int count) {
    if (weaponController) weaponController->AddMm42(count);
}

}  // namespace game
