#include "missions/common/SceneServices.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"
#include "engine/scene/World.h"
#include "level/gui/InGameGUI.h"
#include "level/runtime/LevelControl.h"

namespace game {

InGameGUI* SceneGui() {
    if (InGameGUI* gui = LevelControl::gameGui.get().Get()) return gui;
    Object* global = Find("_global");
    return global ? global->GetComponent<InGameGUI>() : nullptr;
}

LevelControl* SceneLevelControl() {
    Object* global = Find("_global");
    return global ? global->GetComponent<LevelControl>() : nullptr;
}

bool IsTeamMember(const Collider* other) { return other && other->object().layer == Layers::kMember; }

}  // namespace game
