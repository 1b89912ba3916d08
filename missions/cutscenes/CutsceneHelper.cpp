/*
 * Switches lists of objects on or off and finds the level controller through its named scene
 * object.
 */
#include "missions/cutscenes/CutsceneHelper.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "level/runtime/LevelControl.h"

namespace game {

void CutsceneHelper::SetActive(const std::vector<Ref<Object>>& transformArray, bool activeState) {
    for (const auto& item : transformArray)
        if (item) item->SetActive(activeState);
}

LevelControl* CutsceneHelper::FindLevelControl() {
    // Searched afresh on each call. Both a missing object and one without a LevelControl end in
    // the log and null.
    Object* global = eng::World::Get().Find("_global");
    LevelControl* level = global ? global->GetComponent<LevelControl>() : nullptr;
    if (!level) Log::Error("Can't find level control!");
    return level;
}

}  // namespace game
