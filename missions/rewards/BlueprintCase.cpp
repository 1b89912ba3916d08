/*
 * Opens a case that unlocks one weapon blueprint or pays for a duplicate. OnStart may first hide
 * the object, because of the level's mode or because the blueprint is already owned. MakeAction
 * plays the animation, lets behaviour choose between saving, showing the unlock screen or both,
 * and runs the chained trigger last.
 */
#include "missions/rewards/BlueprintCase.h"

#include "engine/animation/Animation.h"
#include "engine/core/Log.h"
#include "engine/scene/Reflection.h"
#include "level/gui/InGameGUI.h"
#include "level/progress/WeaponInfo.h"
#include "level/runtime/LevelControl.h"
#include "missions/common/SceneServices.h"

namespace game {

COMPONENT(BlueprintCase, ProtoMissionTrigger) {
    FIELD(bpId);
    FIELD(weaponType);
    FIELD(behaviour);
    FIELD(duplicateCompensation);
    FIELD(weaponPic);
    FIELD(hideIfOpened);
    FIELD(workOnlyInFreeMode);
    FIELD(activateMissionTrigger);
}

void BlueprintCase::OnStart() {
    if (workOnlyInFreeMode) {
        LevelControl* level = SceneLevelControl();
        // A scene without a LevelControl counts as free mode, so the case stays.
        if (level && level->objectiveMode) {
            object().SetActive(false);
            return;
        }
    }
    if (hideIfOpened && WeaponInfo::CheckBlueprint(bpId, Bank())) object().SetActive(false);
    Prepare();
}

void BlueprintCase::Prepare() {
    if (prepared_) return;
    prepared_ = true;
    thisAni = object().GetComponentInChildren<Animation>(true);
    gameGui = SceneGui();
}

bool BlueprintCase::Save() {
    if (!WeaponInfo::CheckBlueprint(bpId, Bank())) {
        WeaponInfo::UnlockBlueprint(bpId, Bank());
        return true;
    }
    if (LevelControl* level = SceneLevelControl())
        level->AddPurData(Vec3(kDuplicateRegular, static_cast<float>(duplicateCompensation), 0));
    else
        Log::Warning("{}: no LevelControl under _global to pay the duplicate", object().Path());
    return false;
}

void BlueprintCase::MakeAction() {
    Prepare();
    if (thisAni) thisAni->Play();
    // Prepare looks for the GUI only once, so one that was missing then gets another lookup here.
    if (!gameGui) gameGui = SceneGui();
    switch (behaviour) {
        case openBehaviour::openAndSave:
            // Once the blueprint is the player's, a later opening pays the regular part only.
            if (Save()) duplicateCompensation = 0;
            // Save has run by now: the screen gets 0 for a new blueprint and duplicateCompensation
            // for one already owned.
            if (gameGui) gameGui->ShowUnlockBPScreen(duplicateCompensation, weaponPic);
            break;
        case openBehaviour::justOpen:
            if (gameGui) gameGui->ShowUnlockBPScreen(0, weaponPic);
            break;
        case openBehaviour::justSave: Save(); break;
    }
    if (activateMissionTrigger) activateMissionTrigger->MakeAction();
}

}  // namespace game
