#pragma once
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "level/common/Game.h"

#include <string>
#include <vector>

namespace game {

/// One screen marker of an objective point; an empty name gets a numbered default.
struct ObjectiveMarker {
    std::string markerName;
    Ref<Object> markerTarget;
};

/// One step of a mission: its note and the markers that point the way.
struct Objective {
    /// For the scene's authors only: points are addressed by index.
    std::string objectiveName;
    std::vector<ObjectiveMarker> markers;
    /// The note shown when the point becomes current; empty for none.
    std::string messageCode;
    /// Reached by advancing: show the markers (false: clear every pointer).
    bool showTargetMarker = true;
};

}  // namespace game
