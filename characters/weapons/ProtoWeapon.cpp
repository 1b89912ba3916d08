#include "characters/weapons/ProtoWeapon.h"

#include "engine/scene/Reflection.h"

namespace game {

RECORD(Recoil) {
    FIELD(force);
    FIELD(time);
    FIELD(returnNormalized);
    FIELD(shakePart);
}

COMPONENT(ProtoWeapon, Component) {
    FIELD(damage);
    FIELD(fireRate);
    FIELD(magazineSize);
    FIELD(disaccuracy);
    FIELD(pushForce);
    FIELD(maxDistance);
    FIELD(loudRadius);
    FIELD(weaponIcon);
    FIELD(isShotgun);
    FIELD(shootThrough);
    FIELD(bulletType);
    FIELD(allowForBotUse);
    FIELD(holdAnimation);
    FIELD(aimAnimation);
    FIELD(shootAnimation);
    FIELD(reloadAnimation);
    FIELD(weaponSound);
    FIELD(weaponReloadSound);
    FIELD(id);
    FIELD(recoil);
    FIELD(bulletsToPickUp);
    MESSAGE(CheckBullets);
    MESSAGE(Reload);
    MESSAGE(PickAmmo);
    MESSAGE(PrepareToLoad);
    MESSAGE(Disable);
}

}  // namespace game
