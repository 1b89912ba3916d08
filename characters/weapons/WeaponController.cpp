#include "characters/weapons/WeaponController.h"

#include "engine/scene/Reflection.h"

namespace game {

COMPONENT(WeaponController, Component) {
    FIELD(totalSlots);
    FIELD(melee);
    FIELD(overallDamage);
    FIELD(itemsLayer);
    FIELD(backHolders);
    FIELD(maxGrenades);
    FIELD(sameHit);
    FIELD(ignoreLayer);
    FIELD(healthpackRestoreTime);
    FIELD(allowSearching);
    FIELD(ammoPickSound);
}

}  // namespace game
