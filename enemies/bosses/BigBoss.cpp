/*
 * Registers this boss with reflection, adding no fields to GunBoss's.
 */
#include "enemies/bosses/BigBoss.h"

#include "engine/scene/Reflection.h"

namespace game {

COMPONENT(BigBoss, GunBoss) {}

}  // namespace game
