/*
 * Runs a scripted fight from a trigger volume. A member entering leads to StartAction, which
 * starts music and camera and schedules the doors and FirstGeneration; from then on OnFrame polls
 * CheckIfNeedRespawn until EndAmbush undoes the setup. The placing itself is done by the
 * spawn_list functions, which work on this object's position in the list through Cursor.
 */
#include "missions/spawning/AmbushGenerator.h"

#include "characters/member/PlayerStateMachine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Reflection.h"
#include "level/music/MusicPlayer.h"
#include "level/runtime/EnemySpawner.h"
#include "level/runtime/LevelControl.h"

namespace game {

COMPONENT(AmbushGenerator, Component) {
    FIELD(spawners);
    FIELD(lastSpawnerId);
    FIELD(objectToActivate);
    FIELD(spawnTime);
    FIELD(spawnListFile);
    FIELD(nextSpawnId);
    FIELD(doors);
    FIELD(cameraShow);
    FIELD(cameraTarget);
    FIELD(cameraMoveTime);
    FIELD(cameraStayTime);
    FIELD(doorLocks);
    MESSAGE(StartAction);
    MESSAGE(CloseAllDoors);
    MESSAGE(OpenAllDoors);
    MESSAGE(FirstGeneration);
}

namespace {

MusicPlayer* Music() { return LevelControl::musicPlayer.get().Get(); }

}  // namespace

// The list functions take the cursor by value yet advance the ambush through it, because it refers
// to the fields here.
SpawnListCursor AmbushGenerator::Cursor() {
    return {spawners, lastSpawnerId, randomSpawner, spawnList, nextSpawnId, spawnPathCode, levelControl.Get()};
}

void AmbushGenerator::OnStart() {
    ambushAudio = object().AddComponent<AudioSource>();
    closedDoorSound = Resources::Load<AudioClip>(kClosedDoorSound);
    levelControl = spawn_list::FindLevelControl();
    SplitSettingsFile();
}

void AmbushGenerator::SplitSettingsFile() {
    // Without a file LineCount is 0, so an ambush with nextSpawnId at 0 places no replacements and
    // just waits for the first generation to die.
    if (!spawnListFile) {
        Log::Error("{}: the ambush has no spawnListFile", object().Path());
        spawnList.clear();
        return;
    }
    spawnList = spawn_list::Lines(spawnListFile->text);
}

void AmbushGenerator::OnFrame() {
    if (!ambushStarted) return;
    // With ten lines nextSpawnId is 10 once the last one is placed, and 10 <= 10 keeps the checks
    // running until the sector is dead.
    if (nextSpawnId <= LineCount())
        CheckIfNeedRespawn();
    else
        EndAmbush();
}

void AmbushGenerator::OnTriggerEnter(Collider* other) {
    if (!spawn_list::IsMember(other)) return;
    // Switched off so that the next member walking in does not start the ambush a second time.
    if (auto* own = GetComponent<Collider>()) own->SetEnabled(false);
    StartAction();
}

void AmbushGenerator::StartAction() {
    if (MusicPlayer* music = Music()) music->StartActionMusic();
    if (objectToActivate) objectToActivate->SetActive(true);
    if (spawn_list::ShowsCamera(cameraTarget.Get(), cameraShow, true))
        PlayerStateMachine::MoveCameraTo(cameraTarget.Get(), cameraMoveTime, cameraStayTime);
    // With both times at 1 the doors shut after 1 s and the enemies appear after 2 s; the delays
    // apply even when the camera is not moved.
    if (!doors.empty()) CallAfter(cameraMoveTime, ACTION(CloseAllDoors));
    CallAfter(cameraMoveTime + cameraStayTime, ACTION(FirstGeneration));
}

void AmbushGenerator::CloseAllDoors() {
    if (ambushAudio && closedDoorSound) ambushAudio->PlayOneShot(closedDoorSound, kDoorSoundVolume);
    spawn_list::SendToDoors(doors, "CloseDoor");
}

void AmbushGenerator::FirstGeneration() {
    if (doorLocks) TurnAllLocks(true);
    // Set only here, so OnFrame stays idle during the camera delay.
    ambushStarted = true;
    spawn_list::PlaceFirstGeneration(Cursor(), object());
}

void AmbushGenerator::CheckIfNeedRespawn() {
    // Both branches share one timer: with a positive spawnTime, the reset here keeps the second
    // branch from running in the same pass.
    if (nextSpawnId == LineCount() && lastSpawnTimer.Seconds() > spawnTime) {
        lastSpawnTimer.Reset();
        if (AllEnemiesAreDead()) EndAmbush();
    }
    if (LevelControl::enemiesWaitingForRespawn.get() > 0 && lastSpawnTimer.Seconds() > spawnTime) {
        lastSpawnTimer.Reset();
        PlaceNewEnemyFromList();
    }
}

void AmbushGenerator::EndAmbush() {
    if (MusicPlayer* music = Music()) music->StopActionMusic();
    if (spawn_list::ShowsCamera(cameraTarget.Get(), cameraShow, false))
        PlayerStateMachine::MoveCameraTo(cameraTarget.Get(), cameraMoveTime, cameraStayTime);
    if (!doors.empty()) CallAfter(cameraMoveTime, ACTION(OpenAllDoors));
    // Steps past LineCount, to 11 for ten lines, so the list counts as finished and not merely as
    // spent.
    ++nextSpawnId;
    ambushStarted = false;
    if (doorLocks) TurnAllLocks(false);
}

void AmbushGenerator::PlaceNewEnemyFromList() {
    // After the last line nothing is placed: the list is spent.
    if (nextSpawnId >= LineCount()) return;
    spawn_list::PlaceNewEnemyFromList(Cursor(), [this](const std::string& type) { return GenerateNewEnemy(type); });
}

Object* AmbushGenerator::GenerateNewEnemy(const std::string& type) {
    return spawn_list::InstantiateListed(Cursor(), type);
}

bool AmbushGenerator::AllEnemiesAreDead() { return spawn_list::AllEnemiesAreDead(levelControl.Get()); }

void AmbushGenerator::NextSpawnerId() { spawn_list::NextSpawnerId(Cursor()); }

void AmbushGenerator::OpenAllDoors() { spawn_list::SendToDoors(doors, "OpenDoor"); }

void AmbushGenerator::TurnAllLocks(bool val) { spawn_list::TurnAllLocks(doorLocks.Get(), val); }

}  // namespace game
