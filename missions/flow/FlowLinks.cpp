#include "missions/flow/FlowLinks.h"

#include "engine/scene/World.h"
#include "level/gui/InGameGUI.h"
#include "level/runtime/LevelControl.h"

namespace game {

LevelControl* SceneLevelControl() {
    Object* global = Find("_global");
    return global ? global->GetComponent<LevelControl>() : nullptr;
}

InGameGUI* SceneGui() { return LevelControl::gameGui.get().Get(); }

}  // namespace game
