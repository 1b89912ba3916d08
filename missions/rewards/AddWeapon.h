#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Ref.h"
#include "level/common/Game.h"

namespace eng {
class Collider;
}

namespace game {

class WeaponController;

/// A volume that arms the scene's player with given guns and a knife skin
/// when a team member walks in (a scripted level that starts unarmed).
class AddWeapon : public Component {
public:
    Prefab slot1;
    Prefab slot2;
    /// The knife's id and the character whose skin of it is used.
    int meleeLevel = 0;
    int memberId = 0;
    Ref<WeaponController> weaponCont;

    void OnTriggerEnter(Collider* other) override;

private:
    /// Destroys the gun held in that slot, so a replaced gun does not stay
    /// hanging on the member outside every slot.
    void DropSlot(int slot);
    void GiveSlot(const Prefab& gun, int slot);
};

}  // namespace game
