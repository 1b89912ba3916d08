/*
 * A member walking in, or a StartAction message, leads through StartOnce to StartCutsceneActions,
 * which readies the scene, switches the cutscene object on and starts its CutsceneManager. With
 * catchEndOfCutscene the trigger makes itself the manager's cutsceneStarter, and the closing
 * message comes back to CutsceneEnded. That message is what places the player, applies the second
 * pair of lists, adds the note and ends the level.
 */
#include "missions/cutscenes/CutsceneStartTrigger.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Reflection.h"
#include "engine/settings/Settings.h"
#include "level/gui/InGameGUI.h"
#include "level/gui/notes/NoteHelper.h"
#include "level/runtime/LevelControl.h"
#include "missions/cutscenes/CutsceneHelper.h"
#include "missions/cutscenes/CutsceneManager.h"

namespace game {

COMPONENT(CutsceneStartTrigger, Component) {
    FIELD(destroyEnemies);
    FIELD(catchEndOfCutscene);
    FIELD(cutscene);
    FIELD(playerNewPosition);
    FIELD(enableForCutscene);
    FIELD(disableForCutscene);
    FIELD(enableAfterCutscene);
    FIELD(disableAfterCutscene);
    FIELD(isLevelEnd);
    FIELD(nextLevel);
    FIELD(noteCode);
    FIELD(triggerMode);
    MESSAGE(StartAction);
    MESSAGE(CutsceneEnded);
}

namespace {
constexpr float kMarkerToStanding = 90;  // degrees about x from a marker's frame to the player's
}

// No flag is kept: the once-only rule rests on the object's own collider being switched off.
void CutsceneStartTrigger::StartOnce() {
    StartCutsceneActions();
    // Fires once: later members walking in or pressing find it closed.
    if (auto* own = GetComponent<eng::Collider>()) own->SetEnabled(false);
}

// Does not look at triggerMode, so the action button works in both modes.
void CutsceneStartTrigger::StartAction(Object* /*owner*/) { StartOnce(); }

void CutsceneStartTrigger::OnTriggerEnter(eng::Collider* other) {
    if (!triggerMode || !other || static_cast<int>(other->object().layer) != kMemberLayer) return;
    StartOnce();
}

void CutsceneStartTrigger::StartCutsceneActions() {
    levelControl = CutsceneHelper::FindLevelControl();
    if (destroyEnemies && levelControl) levelControl->DestroyAllEnemies();
    CutsceneHelper::SetActive(enableForCutscene, true);
    // Disabling comes second, so an object in both lists ends up inactive. Both lists take effect
    // even if the cutscene then proves to be missing.
    CutsceneHelper::SetActive(disableForCutscene, false);
    if (!cutscene) {
        Log::Error("{}: the cutscene trigger names no cutscene", object().Path());
        return;
    }
    cutscene->SetActive(true);
    cutsceneManager = cutscene->GetComponent<CutsceneManager>();
    if (!cutsceneManager) {
        Log::Error("{}: {} carries no CutsceneManager", object().Path(), cutscene->Path());
        return;
    }
    if (catchEndOfCutscene) cutsceneManager->cutsceneStarter = &object();
    // The manager was perhaps activated only a moment ago and its OnStart may not have run, yet
    // PlayCutscene needs these references now.
    cutsceneManager->FindPlayerAndCamera();
    cutsceneManager->PlayCutscene();
}

void CutsceneStartTrigger::CutsceneEnded() {
    if (playerNewPosition)
        if (Object* player = LevelControl::player.get().Get()) {
            player->SetPosition(playerNewPosition->position());
            // Multiplied on the right, the quarter turn is about the marker's own x axis,
            // whichever way the marker faces.
            player->SetRotation(playerNewPosition->rotation() * math::Euler(kMarkerToStanding, 0, 0));
        }
    CutsceneHelper::SetActive(enableAfterCutscene, true);
    CutsceneHelper::SetActive(disableAfterCutscene, false);
    if (!noteCode.empty()) NoteHelper::AddSMS(noteCode);
    if (isLevelEnd) {
        // Written before the load is asked for, so the key is already set when the next level
        // comes up.
        Settings::SetInt(kDryStartKey, 1);
        if (InGameGUI* gui = LevelControl::gameGui.get().Get()) gui->LoadNextLevel(nextLevel);
    }
}

}  // namespace game
