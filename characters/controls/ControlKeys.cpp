/*
 * Lists the members of ControlKeys that scene data can fill: the control mappings, each a record
 * of its own, and the two camera axis names.
 */
#include "characters/controls/ControlKeys.h"

#include "engine/scene/Reflection.h"

namespace game {

RECORD(ControlKeys) {
    FIELD(healKey);
    FIELD(menuKey);
    FIELD(resetView);
    FIELD(changeWeaponNext);
    FIELD(changeWeaponPrev);
    FIELD(reloadWeaponButton);
    FIELD(aimButton);
    FIELD(aimArea);
    FIELD(walkArea);
    FIELD(shootButton);
    FIELD(grenadeButton);
    FIELD(useButton);
    FIELD(useButtonArea);
    FIELD(switchPlayerButton);
    FIELD(aimHorizontal);
    FIELD(aimVertical);
}

}  // namespace game
