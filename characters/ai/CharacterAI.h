#pragma once
#include "engine/scene/Component.h"
#include "level/common/Game.h"

namespace game {

/// A team member's AI. So far it carries only the member's character id, which
/// team loading sets and the team's experience and voices read.
class CharacterAI : public Component {
public:
    int botId = 0;  // character id
};

}  // namespace game
