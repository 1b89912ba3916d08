#include "missions/rewards/AddWeapon.h"

#include "characters/weapons/WeaponController.h"
#include "engine/core/Log.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/World.h"
#include "level/runtime/MemberSkins.h"
#include "level/runtime/WeaponLoader.h"
#include "missions/common/SceneServices.h"

namespace game {

COMPONENT(AddWeapon, Component) {
    FIELD(slot1);
    FIELD(slot2);
    FIELD(meleeLevel);
    FIELD(memberId);
}

namespace {
constexpr int kFirstSlot = 1, kSecondSlot = 2;
}

void AddWeapon::DropSlot(int slot) {
    auto& slots = weaponCont->weapons;
    if (static_cast<int>(slots.size()) <= slot || !slots[slot]) return;
    // The slot keeps its entry until the new gun takes it, so the count of
    // free carried places stays right.
    World::Get().Destroy(slots[slot].Get());
}

void AddWeapon::GiveSlot(const Prefab& gun, int slot) {
    if (!gun) return;
    DropSlot(slot);
    Object* copy = World::Get().Instantiate(*gun, object().position(), Quat(1, 0, 0, 0));
    weaponCont->AddSpecial(copy, slot);
}

void AddWeapon::OnTriggerEnter(Collider* other) {
    if (!IsTeamMember(other)) return;
    // The guns go to the leader, whoever walked in.
    Object* player = Find("Player");
    weaponCont = player ? player->GetComponent<WeaponController>() : nullptr;
    if (!weaponCont) {
        Log::Warning("{}: no \"Player\" with a WeaponController to arm", object().Path());
        return;
    }
    GiveSlot(slot1, kFirstSlot);
    GiveSlot(slot2, kSecondSlot);
    if (weaponCont->melee) ApplyMeleeSkin(*weaponCont->melee, WeaponLoader::GetMeleeSkin(meleeLevel, memberId));
    object().SetActive(false);
}

}  // namespace game
