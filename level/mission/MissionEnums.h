#pragma once
#include "engine/scene/Enum.h"
#include "level/common/Game.h"

namespace game {

/// What mission control does once every watched enemy is gone.
KV_ENUM(afterWatch, endMission, nextObjective, activateMissionTrigger);

/// What mission control does once a cutscene film has played.
KV_ENUM(afterCutscene, endMission, nextObjective);

}  // namespace game
