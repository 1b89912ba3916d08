/*
 * Finds the "WeaponSpot" child for the base's OnCreate and switches it off; if the child is
 * missing, it logs an error and leaves weaponSpot null.
 */
#include "characters/weapons/PWDoublegun.h"

#include "engine/core/Log.h"
#include "engine/scene/Reflection.h"

namespace game {

COMPONENT(PWDoublegun, PelletGun) {}

void PWDoublegun::HideWeaponSpot() {
    weaponSpot = object().Find("WeaponSpot");
    if (!weaponSpot) {
        Log::Error("{}: a double barrel needs a child \"WeaponSpot\"", object().Path());
        return;
    }
    weaponSpot->SetActive(false);
}

}  // namespace game
