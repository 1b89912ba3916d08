/*
 * Adds ammoCount of one ammunition type to the picker's WeaponController and then switches the
 * pickup off.
 */
#include "missions/pickups/AmmoPickup.h"

#include "engine/core/Log.h"
#include "engine/scene/Reflection.h"

namespace game {

COMPONENT(AmmoPickup, Component) {
    FIELD(ammoType);
    FIELD(ammoCount);
    MESSAGE(PickAmmo);
}

void AmmoPickup::PickAmmo(Object* picker) {
    WeaponController* weapons = picker ? picker->GetComponent<WeaponController>() : nullptr;
    // Without a picker, or with one that carries no WeaponController, the pickup stays where it
    // is.
    if (!weapons) return;
    switch (ammoType) {
        case ammoTypes::pistol: weapons->AddMm42(ammoCount); break;
        case ammoTypes::shotgun: weapons->AddShells(ammoCount); break;
        case ammoTypes::rifle: weapons->AddBullets(ammoCount); break;
        case ammoTypes::subGrenade: weapons->AddSubGrenades(ammoCount); break;
        case ammoTypes::ammoPack: weapons->AddAmmoPack(ammoCount); break;
        default:
            // Not a kind of ammunition: nothing is given and the pickup stays.
            Log::Warning("{}: ammoType {} is no kind of ammunition", object().Path(), static_cast<int>(ammoType));
            return;
    }
    // Reached by the five known types only. The object is deactivated, not destroyed, and
    // ammoCount is unchanged.
    object().SetActive(false);
}

}  // namespace game
