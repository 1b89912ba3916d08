/*
 * Finds the level controller and the interface for the flow triggers. Nothing is cached, and
 * either may be absent, so callers test the result.
 */
#include "missions/flow/FlowLinks.h"

#include "engine/scene/World.h"
#include "level/gui/InGameGUI.h"
#include "level/runtime/LevelControl.h"

namespace game {

LevelControl* SceneLevelControl() {
    Object* global = Find("_global");
    return global ? global->GetComponent<LevelControl>() : nullptr;
}

InGameGUI* SceneGui() {
    // The registry is tried first; the search by name is only the fallback.
    if (InGameGUI* gui = LevelControl::gameGui.get().Get()) return gui;
    // Before the level controller has filled the registry.
    Object* global = Find("_global");
    return global ? global->GetComponent<InGameGUI>() : nullptr;
}

}  // namespace game
