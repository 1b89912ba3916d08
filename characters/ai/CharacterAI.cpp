#include "characters/ai/CharacterAI.h"

#include "engine/scene/Reflection.h"

namespace game {

COMPONENT(CharacterAI, Component) { FIELD(botId); }

}  // namespace game
