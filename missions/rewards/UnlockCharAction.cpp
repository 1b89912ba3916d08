/*
 * Shows the unlock screen for a character, opens that character through CharInfo, saves the
 * mission end when asked to, and then runs the next link of the chain.
 */
#include "missions/rewards/UnlockCharAction.h"

#include "engine/core/Log.h"
#include "engine/scene/Reflection.h"
#include "level/gui/InGameGUI.h"
#include "level/mission/MissionControl.h"
#include "level/progress/CharInfo.h"
#include "missions/common/SceneServices.h"

namespace game {

COMPONENT(UnlockCharAction, ProtoMissionTrigger) {
    FIELD(charId);
    FIELD(charNameCode);
    FIELD(charPic);
    FIELD(saveMissionEnd);
    FIELD(activateMissionTrigger);
}

void UnlockCharAction::MakeAction() {
    if (!gameGui) gameGui = SceneGui();
    if (gameGui) gameGui->ShowUnlockCharScreen(charNameCode, charPic);
    CharInfo::OpenCharacter(charId);
    // The save comes after OpenCharacter and before the next link; a missing MissionControl costs
    // only a warning, and the chain still goes on.
    if (saveMissionEnd) {
        missionControl = object().root()->GetComponent<MissionControl>();
        if (missionControl)
            missionControl->SaveMissionEnd();
        else
            Log::Warning("{}: saveMissionEnd is set, but the root has no MissionControl", object().Path());
    }
    if (activateMissionTrigger) activateMissionTrigger->MakeAction();
}

}  // namespace game
