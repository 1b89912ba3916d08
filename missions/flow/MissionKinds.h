#pragma once
#include "engine/scene/Enum.h"

namespace game {

/// What a mission trigger does to the running objective.
KV_ENUM(actionType, none, endMission, nextObjective, addMarker, completeMarkerObjective, removeMarker)

/// The member who acts for a trigger: the one under control, or the character
/// whose id is the value less one.
KV_ENUM(characters, currentPlayer, Russel, Liao, Rick, Vlad)

}  // namespace game
