/*
 * Clears up after a boss on a chain call, then passes the call on. A missing interface or level
 * controller skips only its own step.
 */
#include "missions/flow/BossDestroyer.h"

#include "engine/scene/Reflection.h"
#include "level/gui/InGameGUI.h"
#include "level/runtime/LevelControl.h"
#include "missions/flow/FlowLinks.h"

namespace game {

COMPONENT(BossDestroyer, ProtoMissionTrigger) { FIELD(activateMissionTrigger); }

void BossDestroyer::MakeAction() {
    if (InGameGUI* gui = SceneGui()) gui->HideBossHealthBar();
    if (LevelControl* level = SceneLevelControl()) level->DestroyAllEnemies();
    if (activateMissionTrigger) activateMissionTrigger->MakeAction();
}

}  // namespace game
