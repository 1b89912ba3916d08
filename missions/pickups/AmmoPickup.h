#pragma once
#include "characters/weapons/WeaponController.h"
#include "engine/scene/Component.h"
#include "level/common/Game.h"

namespace game {

/// A loose item of ammunition, of one kind and amount, that the first team
/// member to step on it takes. Its object is an item tagged "Ammo", so the
/// member's item search finds it.
class AmmoPickup : public Component {
public:
    ammoTypes ammoType = ammoTypes::pistol;
    /// Rounds, or the number of packs for a mixed pack.
    int ammoCount = 15;

    /// The member's weapon controller sends "PickAmmo" with the member's object.
    virtual void PickAmmo(Object* picker);
};

}  // namespace game
