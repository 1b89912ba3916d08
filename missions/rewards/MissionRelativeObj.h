#pragma once
#include "engine/scene/Component.h"
#include "level/common/Game.h"

#include <string>

namespace game {

/// An object that shows only once the hub's objective groups have advanced
/// far enough (a door to a later area, a returning character).
class MissionRelativeObj : public Component {
public:
    int lastMissionToUnlock = 0;
    std::string currentShelterName = "Shelter";
    /// Read from the hub's counter when it exists.
    int lastClearedObjGroup = 0;

    void OnStart() override;
};

}  // namespace game
