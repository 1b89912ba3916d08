#include "characters/weapons/PWMelee.h"

#include "engine/scene/Reflection.h"

namespace game {

COMPONENT(PWMelee, ProtoWeapon) {}

}  // namespace game
