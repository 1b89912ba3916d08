/*
 * Reads its pool as a constant, so a value written through SetAmmoCount is dropped and the next
 * read gives 99 again, while AddAmmoCount still passes its count to the controller's AddMm42.
 */
#include "characters/weapons/PX4Storm.h"

#include "characters/weapons/WeaponController.h"
#include "engine/scene/Reflection.h"

namespace game {

COMPONENT(PX4Storm, ProtoWeapon) {}

void PX4Storm::HideInPocket() { weaponHolder = weaponController ? weaponController->defaultPistolHolder : nullptr; }

int PX4Storm::GetAmmoCount() { return kEndlessPool; }

void PX4Storm::SetAmmoCount(int /*newVal*/) {}

void PX4Storm::AddAmmoCount(int count) {
    if (weaponController) weaponController->AddMm42(count);
}

int PX4Storm::GetMaximumBullets() { return kEndlessPool; }

}  // namespace game
