/*
 * Runs a mission as a walk along the objective points, with currentPoint as the shared position.
 * OnStart prepares doors, team and music and schedules StartMission, which shows the first note
 * and markers. After that NextObjectivePoint moves the position, called from outside or by a
 * finished watch, a removed last marker or a cutscene. OnFrame runs currentAction, which is
 * switched between Wait and WatchEnemies. Advancing past the last point leads to EndMission, whose
 * delayed RealEndMission does its work only once.
 */
#include "level/mission/MissionControl.h"

#include "characters/ai/CharacterAI.h"
#include "characters/controls/VantarGamepad.h"
#include "enemies/base/ProtoEnemy.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/World.h"
#include "engine/video/Video.h"
#include "hub/terminal/VantarsShelterMenu.h"
#include "level/gui/InGameGUI.h"
#include "level/music/MusicPlayer.h"
#include "level/progress/Purchase.h"
#include "level/runtime/LevelControl.h"
#include "level/runtime/TeamPlacement.h"
#include "missions/chain/ProtoMissionTrigger.h"
#include "missions/doors/DoorLocker.h"

namespace game {

RECORD(ObjectiveMarker) {
    FIELD(markerName);
    FIELD(markerTarget);
}

RECORD(Objective) {
    FIELD(objectiveName);
    FIELD(markers);
    FIELD(messageCode);
    FIELD(showTargetMarker);
}

COMPONENT(MissionControl, Component) {
    FIELD(exp);
    FIELD(cache);
    FIELD(prem);
    FIELD(missionSetToEnd);
    FIELD(startPosition);
    FIELD(startSectorId);
    FIELD(allowContinueAfterCompletion);
    FIELD(messageSetName);
    FIELD(objectivePoints);
    FIELD(doorLocks);
    FIELD(missionMusic);
    FIELD(currentPoint);
    FIELD(afterWatchAction);
    FIELD(afterWatchTrigger);
    MESSAGE(StartMission);
    MESSAGE(SaveMissionEnd);
    MESSAGE(EndMission);
    MESSAGE(NextObjectivePoint);
    START_ORDER(MissionControl::kStartOrder);
}

// Looked up by object name on each call; null when the scene has no such object or component, so
// callers check.
LevelControl* MissionControl::Level() const {
    Object* global = Find("_global");
    return global ? global->GetComponent<LevelControl>() : nullptr;
}

// Null when the index is out of range, which is the normal state once the last point has been
// passed.
const Objective* MissionControl::CurrentPoint() const {
    if (currentPoint < 0 || currentPoint >= static_cast<int>(objectivePoints.size())) return nullptr;
    return &objectivePoints[currentPoint];
}

// A spawn trigger may hand over enemies to watch in its own start step, before ours.
void MissionControl::OnCreate() { currentAction = ACTION(Wait); }

void MissionControl::OnStart() {
    Object* global = Find("_global");
    gameGui = global ? global->GetComponent<InGameGUI>() : nullptr;
    ForceTurnDoorLocks();
    if (startPosition) ChangeStartPosition();
    CallAfter(kStartDelay, ACTION(StartMission));
    if (missionMusic) {
        // PlayLevelMusic takes its clip from this shared value, so it must be set first. Without
        // mission music the earlier clip stays.
        MusicPlayer::levelMusic = missionMusic;
        if (MusicPlayer* music = LevelControl::musicPlayer.get().Get()) music->PlayLevelMusic();
    }
}

void MissionControl::ForceTurnDoorLocks() {
    LevelControl* level = Level();
    if (!doorLocks) {
        Log::Error("{}: the mission has no doorLocks", object().Path());
        return;
    }
    // Every module is shown while the lockers look, so that doors in hidden
    // sectors are found too.
    if (level)
        for (auto& module : level->sectorModules)
            if (module) module->SetActive(true);
    for (const auto& child : doorLocks->children())
        if (auto* locker = child->GetComponent<DoorLocker>()) locker->SearchAndLock(locker->lockAtStart);
    if (level) level->RevealCurrentSector();
}

void MissionControl::ChangeStartPosition() {
    const Vec3 start = startPosition->position();
    const Quat facing = startPosition->rotation();
    // A member off the mesh (the player) stands on the point itself; members
    // on the mesh, and any second one off it, stand apart beside it.
    bool pointTaken = false;
    // Spots given out so far, handed to the next search so that members can be kept apart.
    std::vector<Vec3> beside;
    for (auto& member : LevelControl::staticTeam.get()) {
        if (!member) continue;
        auto* agent = member->GetComponent<NavMeshAgent>();
        bool onMesh = agent && agent->enabled();
        if (!onMesh && !pointTaken) {
            member->SetPositionAndRotation(start, facing);
            pointTaken = true;
        } else {
            // The agent is off only during the move; a member whose agent was already off keeps it
            // off.
            if (onMesh) agent->SetEnabled(false);
            Vec3 spot = team_placement::SpotBeside(start, kStartScatter, beside);
            beside.push_back(spot);
            member->SetPositionAndRotation(spot, facing);
            if (onMesh) agent->SetEnabled(true);
        }
        if (auto* ai = member->GetComponent<CharacterAI>()) ai->characterInSector = startSectorId;
    }
    if (LevelControl* level = Level()) {
        level->currentSector = startSectorId;
        level->RevealSector(startSectorId);
        if (level->vantarGamepad) level->vantarGamepad->LookByPlayerSight();
    }
}

void MissionControl::AddNote(const Objective& point) {
    // Remembered so that the delayed StartMission does not show the same note again.
    notedPoint = currentPoint;
    if (gameGui) gameGui->AddMissionNote(point.messageCode, messageSetName);
}

void MissionControl::StartMission() {
    // The last point may have been passed before this first showing, and a
    // point reached before it has shown its note already.
    const Objective* point = CurrentPoint();
    if (!point) return;
    if (!point->messageCode.empty() && notedPoint != currentPoint) AddNote(*point);
    // showTargetMarker is not consulted here; it governs points reached through
    // NextObjectivePoint.
    PlaceCurrentMarkers();
}

void MissionControl::PlaceCurrentMarkers() {
    if (!gameGui) return;
    // Cleared before the point is checked, so repeated calls do not pile up pointers and a missing
    // point leaves none.
    gameGui->CleanObjectivePointerArray();
    const Objective* point = CurrentPoint();
    if (!point) return;
    for (size_t j = 0; j < point->markers.size(); ++j) {
        const ObjectiveMarker& marker = point->markers[j];
        // An unnamed second marker becomes "DefaultMarkerName1"; RemoveMarkerByName needs that
        // same name to remove it.
        const std::string name = marker.markerName.empty() ? kDefaultMarkerName + std::to_string(j) : marker.markerName;
        gameGui->AddObjectivePointer(name, marker.markerTarget.Get());
    }
}

void MissionControl::OnFrame() {
    if (currentAction) currentAction();
}

void MissionControl::Wait() {}

// Null entries and enemies ready to respawn count as gone. One remaining enemy keeps the watch
// running, while an empty list completes it on the next frame.
void MissionControl::WatchEnemies() {
    for (auto& enemy : enemiesToWatch)
        if (enemy && !enemy->readyToRespawn) return;
    // Back to Wait first: the action may start a watch of its own.
    currentAction = ACTION(Wait);
    switch (afterWatchAction) {
        case afterWatch::activateMissionTrigger:
            if (afterWatchTrigger) afterWatchTrigger->MakeAction();
            break;
        case afterWatch::nextObjective: NextObjectivePoint(0); break;
        case afterWatch::endMission: EndMission(); break;
    }
}

// The new list replaces the old one: enemies of a watch still running are no longer waited for.
void MissionControl::AddEnemiesToWatch(const std::vector<Ref<ProtoEnemy>>& list) {
    enemiesToWatch = list;
    currentAction = ACTION(WatchEnemies);
}

void MissionControl::NextObjectivePoint(int objId) {
    // From point 1, an argument of 0 leads to 2 and an argument of 3 to 3. Index 0 cannot be
    // jumped to, as 0 means advance. With three points, arriving at 3 ends the mission.
    currentPoint = objId == 0 ? currentPoint + 1 : objId;
    if (currentPoint == static_cast<int>(objectivePoints.size())) {
        EndMission();
        return;
    }
    const Objective* point = CurrentPoint();
    if (!point) {
        Log::Warning("{}: no objective point {}", object().Path(), currentPoint);
        return;
    }
    // A point without a note leaves the earlier messages in the list.
    if (!point->messageCode.empty() && gameGui) {
        gameGui->RemoveAllMessages();
        AddNote(*point);
    }
    if (point->showTargetMarker)
        PlaceCurrentMarkers();
    else if (gameGui)
        gameGui->CleanObjectivePointerArray();
}

// With two markers, removing the first leaves 1 and stops here; removing the second leaves 0,
// switches on toActivate and advances. Without a GUI the count is 0, so the first call advances.
void MissionControl::RemoveMarkerByName(const std::string& mName, Object* toActivate) {
    const int left = gameGui ? gameGui->RemoveObjectivePointer(mName) : 0;
    if (left > 0) return;
    if (toActivate) toActivate->SetActive(true);
    NextObjectivePoint(0);
}

// An empty name skips the film but still carries out the action.
void MissionControl::StartCutscene(const std::string& cutsceneName, afterCutscene action) {
    if (!cutsceneName.empty()) Video::PlayFullScreen(cutsceneName + ".mp4");
    if (action == afterCutscene::endMission)
        EndMission();
    else
        NextObjectivePoint(0);
}

void MissionControl::EndMission() { CallAfter(kEndDelay, ACTION(RealEndMission)); }

void MissionControl::RealEndMission() {
    // An end trigger can also complete a running watch: pay only once.
    if (missionEnded) return;
    missionEnded = true;
    VantarGamepad::StopJoystick();
    if (gameGui) gameGui->ShowEndMissionScreen(Vec3(cache, prem, exp), allowContinueAfterCompletion);
    // Experience is passed as 0 here because the level adds it separately below.
    Purchase::AddValues(Vec3(cache, prem, 0));
    if (LevelControl* level = Level()) level->AddGlobalExp(exp);
    // SaveMissionEnd may have recorded the objective already; the result screen and rewards still
    // come, but the record is not made twice.
    if (!missionSetToEnd) RecordCleared();
    missionSetToEnd = true;
}

// Records the objective ahead of the end, without paying or showing the result screen.
void MissionControl::SaveMissionEnd() {
    RecordCleared();
    missionSetToEnd = true;
}

void MissionControl::RecordCleared() {
    LevelControl* level = Level();
    // With the level's debugObjective set, the objective is not recorded, though callers still set
    // missionSetToEnd.
    if (level && level->debugObjective) return;
    VantarsShelterMenu::EndObjective();
}

}  // namespace game
