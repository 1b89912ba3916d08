#include "characters/weapons/PWPistol.h"

#include "engine/scene/Reflection.h"

namespace game {

COMPONENT(PWPistol, ProtoWeapon) {}

}  // namespace game
