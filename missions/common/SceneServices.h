#pragma once
// Small helpers the level objects share, beside the mission-flow ones.
#include "level/common/Game.h"
#include "missions/flow/FlowLinks.h"

namespace eng {
class Collider;
}

namespace game {

class MusicPlayer;

/// The scene's music player: the registry's, else the one beside the music source.
MusicPlayer* SceneMusicPlayer();
/// True when the entering collider belongs to a team member (layer 8).
bool IsTeamMember(const Collider* other);

}  // namespace game
