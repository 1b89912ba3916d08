#pragma once
#include "characters/weapons/ProtoWeapon.h"

namespace game {

/// The knife: stays on the hand bone, turns the aim control into a stab.
class PWMelee : public ProtoWeapon {
public:
    void OnCreate() override;
    void Setup() override;
    void Disable() override;
};

}  // namespace game
