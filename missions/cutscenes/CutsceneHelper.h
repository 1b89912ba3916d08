#pragma once
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "level/common/Game.h"

#include <vector>

namespace game {

class LevelControl;

/// Small lookups and switches that cutscene objects share.
class CutsceneHelper {
public:
    /// Sets every listed object active or inactive; missing entries are skipped.
    static void SetActive(const std::vector<Ref<Object>>& transformArray, bool activeState);
    /// The level controller on "_global"; logs and gives none without one.
    static LevelControl* FindLevelControl();
};

}  // namespace game
