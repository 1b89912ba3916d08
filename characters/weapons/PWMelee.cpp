/*
 * Puts the knife on the hand bone and switches the aim control to melee. The empty OnCreate and
 * Disable replace the ProtoWeapon versions, so nothing from the base runs at those points.
 */
#include "characters/weapons/PWMelee.h"

#include "characters/weapons/WeaponController.h"
#include "engine/scene/Reflection.h"

namespace game {

COMPONENT(PWMelee, ProtoWeapon) {}

namespace {
const Vec3 kKnifeGripEuler{0, 0, 90};
}

void PWMelee::OnCreate() {}

void PWMelee::Setup() {
    if (!weaponController) return;
    if (weaponController->handTransform) {
        // Parenting comes first, because the position and rotation set next are relative to the
        // hand.
        object().SetParent(weaponController->handTransform.Get(), false);
        object().SetLocalPosition(Vec3(0));
        object().SetLocalRotation(math::Euler(kKnifeGripEuler));
    }
    // The aim control stabs while the knife is in hand.
    weaponController->SetAimToMelee();
}

void PWMelee::Disable() {}

}  // namespace game
