/*
 * Sends the team to another scene, on contact or by a chain call. It records the destination,
 * saves, asks the interface to load, and switches itself off.
 */
#include "missions/flow/LevelChangeTrigger.h"

#include "engine/scene/Reflection.h"
#include "level/gui/InGameGUI.h"
#include "level/runtime/LevelControl.h"
#include "missions/flow/FlowLinks.h"

namespace game {

COMPONENT(LevelChangeTrigger, ProtoMissionTrigger) {
    FIELD(levelName);
    FIELD(sectorId);
    FIELD(newPosition);
    FIELD(newYRotation);
}

void LevelChangeTrigger::OnTriggerEnter(Collider* /*other*/) { MakeAction(); }

void LevelChangeTrigger::MakeAction() {
    // These are static members of LevelControl, so they do not depend on this trigger or a
    // controller object. They are set before the load is requested.
    LevelControl::telePosition = newPosition;
    LevelControl::teleRotation = newYRotation;
    LevelControl::teleSector = sectorId;
    // Saving comes before the load request. Without a controller it is skipped and the load still
    // goes ahead.
    if (LevelControl* level = SceneLevelControl()) {
        level->SaveTeamData();
        level->SaveExpData();
    }
    if (InGameGUI* gui = SceneGui()) gui->LoadNextLevel(levelName);
    object().SetActive(false);
}

}  // namespace game
