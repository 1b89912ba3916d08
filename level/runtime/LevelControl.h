#pragma once
#include "engine/scene/ClassWide.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "level/common/Game.h"

#include <vector>

namespace game {

/// The controller of every level and hub scene and its static registry. So
/// far it holds only the registry entry that team loading reads.
class LevelControl : public Component {
public:
    /// The spawned team in team-slot order; rewritten by each scene's team spawn.
    static inline ClassWide<std::vector<Ref<Object>>> staticTeam{};
};

}  // namespace game
