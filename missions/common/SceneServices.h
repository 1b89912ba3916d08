#pragma once
#include "level/common/Game.h"

namespace eng {
class Collider;
}

namespace game {

class InGameGUI;
class LevelControl;

/// The scene's in-game interface: the registry's, else the one on "_global";
/// null in scenes without one.
InGameGUI* SceneGui();
/// The LevelControl on "_global"; null in scenes without one.
LevelControl* SceneLevelControl();
/// True when the entering collider belongs to a team member (layer 8).
bool IsTeamMember(const Collider* other);

}  // namespace game
