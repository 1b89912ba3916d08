#pragma once
#include "engine/scene/Object.h"
#include "level/common/Game.h"

namespace game {

/// The walkable way through a door: the obstacles below the door cut it from
/// the navigation mesh while the door is shut, so that bots path through an
/// open door and around a shut one.
void BarDoorway(Object& door, bool shut);

}  // namespace game
