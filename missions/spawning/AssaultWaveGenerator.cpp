/*
 * Runs repeatable enemy waves as a link of a mission chain. StartAction resets the state, reads
 * the list and schedules FirstGeneration behind the camera move; OnFrame then polls
 * CheckIfNeedRespawn, which feeds replacements from the list or ends the wave. EndAmbush releases
 * the locks, passes control to the next trigger and can revive the team. Placing goes through the
 * spawn_list functions, which call back into GenerateNewEnemy when a new enemy has to be made.
 */
#include "missions/spawning/AssaultWaveGenerator.h"

#include "characters/member/PlayerStateMachine.h"
#include "enemies/base/ProtoEnemy.h"
#include "enemies/damage/MainDamageReciever.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Reflection.h"
#include "level/music/MusicPlayer.h"
#include "level/queries/LevelUtils.h"
#include "level/runtime/EnemySpawner.h"
#include "level/runtime/LevelControl.h"
#include "missions/spawning/ArenaStatus.h"

#include <charconv>

namespace game {

COMPONENT(AssaultWaveGenerator, ProtoMissionTrigger) {
    FIELD(spawners);
    FIELD(loop);
    FIELD(reviveAfterAmbush);
    FIELD(lastSpawnerId);
    FIELD(spawnTime);
    FIELD(spawnListFile);
    FIELD(nextSpawnId);
    FIELD(doors);
    FIELD(doorLocks);
    FIELD(sectorDoors);
    FIELD(cameraShow);
    FIELD(cameraTarget);
    FIELD(cameraMoveTime);
    FIELD(cameraStayTime);
    FIELD(activateMissionTrigger);
    FIELD(ambushMusic);
    MESSAGE(StartAction);
    MESSAGE(CloseAllDoors);
    MESSAGE(OpenAllDoors);
    MESSAGE(FirstGeneration);
}

namespace {

constexpr const char* kCellDoorClass = "CellDoor";
constexpr const char* kDestinationField = "destinationSector";

MusicPlayer* Music() { return LevelControl::musicPlayer.get().Get(); }

/// The destination sector of a cell door on the object, read by name so the
/// wave does not depend on the door's class; none when the object has none.
std::optional<int> CellDoorDestination(const Object& door) {
    for (const auto& component : door.components()) {
        const ClassInfo& info = component->GetClass();
        if (info.name != kCellDoorClass) continue;
        const FieldInfo* field = info.FindField(kDestinationField);
        if (!field) return std::nullopt;
        // Field access gives an untyped address, so this cast holds only as long as
        // destinationSector is declared as an int.
        return *static_cast<const int*>(field->access(component.get()));
    }
    return std::nullopt;
}

}  // namespace

SpawnListCursor AssaultWaveGenerator::Cursor() {
    return {spawners, lastSpawnerId, randomSpawner, spawnList, nextSpawnId, spawnPathCode, levelControl.Get()};
}

void AssaultWaveGenerator::TakeLevelControl() {
    // Called from StartAction and OpenCellDoor as well as OnStart, so a chain call that arrives
    // before OnStart still finds the level; a reference already set is kept.
    if (!levelControl) levelControl = spawn_list::FindLevelControl();
}

void AssaultWaveGenerator::MakeAction() {
    if (ambushStarted)
        EndAmbush();
    else
        StartAction();
}

void AssaultWaveGenerator::ResetSettings() {
    // Clears what the last wave left behind, including the spawner rotation, so each wave begins
    // again at spawner 0.
    lastSpawnerId = 0;
    nextSpawnId = 0;
    randomSpawner = 0;
    spawnPathCode.clear();
    ambushStarted = false;
}

void AssaultWaveGenerator::OnStart() {
    TakeLevelControl();
    lastSpawnTimer = Timer();
}

void AssaultWaveGenerator::OnFrame() {
    if (!ambushStarted) return;
    if (nextSpawnId <= LineCount())
        CheckIfNeedRespawn();
    else
        EndAmbush();
}

void AssaultWaveGenerator::SplitSettingsFile() {
    if (!spawnListFile) {
        Log::Error("{}: the wave has no spawnListFile", object().Path());
        spawnList.clear();
    } else {
        spawnList = spawn_list::Lines(spawnListFile->text);
    }
    // The spawners place the first generation themselves: one line each is skipped.
    nextSpawnId = static_cast<int>(spawners.size());
}

void AssaultWaveGenerator::OnTriggerEnter(Collider* other) {
    if (!spawn_list::IsMember(other)) return;
    // Only walking in is switched off by this; the chain can still start further waves through
    // MakeAction.
    if (auto* own = GetComponent<Collider>()) own->SetEnabled(false);
    StartAction();
}

void AssaultWaveGenerator::StartAction() {
    TakeLevelControl();
    ResetSettings();
    if (doorLocks) TurnAllLocks(true);
    // The doors are told to close at once, and again after the camera move when the doors list is
    // not empty.
    CloseAllDoors();
    if (spawn_list::ShowsCamera(cameraTarget.Get(), cameraShow, true))
        PlayerStateMachine::MoveCameraTo(cameraTarget.Get(), cameraMoveTime, cameraStayTime);
    SplitSettingsFile();
    if (!doors.empty()) CallAfter(cameraMoveTime, ACTION(CloseAllDoors));
    // Scheduled last of the setup: with both camera times at 1 the enemies appear 2 s after the
    // start, and until then OnFrame does nothing.
    CallAfter(cameraMoveTime + cameraStayTime, ACTION(FirstGeneration));
    if (ambushMusic) {
        MusicPlayer::LoadActionMusic(ambushMusic);
        if (MusicPlayer* music = Music()) music->StartActionMusic();
    }
}

void AssaultWaveGenerator::CloseAllDoors() {
    for (const auto& door : sectorDoors) {
        if (!door) continue;
        door->SendMessage("ClosePortalDoor", {}, true);
        door->SendMessage("CloseExitPortalDoor", {}, true);
    }
    spawn_list::SendToDoors(doors, "CloseDoor");
}

void AssaultWaveGenerator::FirstGeneration() {
    // From here on OnFrame runs its checks and a call of MakeAction ends the wave instead of
    // starting one.
    ambushStarted = true;
    spawn_list::PlaceFirstGeneration(Cursor(), object());
}

void AssaultWaveGenerator::CheckIfNeedRespawn() {
    if (nextSpawnId >= LineCount() && lastSpawnTimer.Seconds() > spawnTime) {
        lastSpawnTimer.Reset();
        if (loop)
            nextSpawnId = 0;
        else if (AllEnemiesAreDead())
            EndAmbush();
        return;
    }
    // One replacement per pass: with spawnTime 5 and three enemies waiting, the second follows the
    // first by more than 5 s, and the third likewise.
    if (LevelControl::enemiesWaitingForRespawn.get() > 0 && nextSpawnId < LineCount() &&
        lastSpawnTimer.Seconds() > spawnTime) {
        lastSpawnTimer.Reset();
        PlaceNewEnemyFromList();
    }
}

void AssaultWaveGenerator::EndAmbush() {
    if (doorLocks) TurnAllLocks(false);
    if (ambushMusic)
        if (MusicPlayer* music = Music()) music->StopActionMusic();
    if (!doors.empty()) CallAfter(cameraMoveTime, ACTION(OpenAllDoors));
    if (spawn_list::ShowsCamera(cameraTarget.Get(), cameraShow, false))
        PlayerStateMachine::MoveCameraTo(cameraTarget.Get(), cameraMoveTime, cameraStayTime);
    // Must be cleared before the next link runs: if the chain leads back to this generator, its
    // MakeAction then starts a new wave rather than ending this one again.
    ambushStarted = false;
    if (activateMissionTrigger) activateMissionTrigger->MakeAction();
    // The team is revived after the next link's MakeAction has returned.
    if (reviveAfterAmbush) LevelUtils::ReviveTeam();
}

void AssaultWaveGenerator::PlaceNewEnemyFromList() {
    // Passing the virtual GenerateNewEnemy as a callback lets a subclass change how enemies are
    // made without touching the list handling.
    spawn_list::PlaceNewEnemyFromList(Cursor(), [this](const std::string& type) { return GenerateNewEnemy(type); });
}

// Reached only when no waiting enemy of the listed template can be revived, so the multipliers
// below are set on new objects and not on revived ones.
Object* AssaultWaveGenerator::GenerateNewEnemy(const std::string& type) {
    Object* enemy = spawn_list::InstantiateListed(Cursor(), type);
    if (!enemy) return nullptr;
    enemyPrefab = spawn_list::ListedTemplate(type);
    // The index is in range here, since InstantiateListed returns null when randomSpawner names no
    // spawner.
    if (EnemySpawner* spawner = spawners[randomSpawner].Get()) {
        if (auto* main = enemy->GetComponent<MainDamageReciever>())
            main->SetHealthMultiplier(spawner->healthMultiplier);
        if (auto* brain = enemy->GetComponent<ProtoEnemy>()) brain->damageMultiplier = spawner->powerMultiplier;
    }
    enemy->SendMessage("makeInstantAttack", true, true);
    return enemy;
}

bool AssaultWaveGenerator::AllEnemiesAreDead() { return spawn_list::AllEnemiesAreDead(levelControl.Get()); }

void AssaultWaveGenerator::NextSpawnerId() { spawn_list::NextSpawnerId(Cursor()); }

// Opens just the sector portals; the entries of doors stay shut until OpenCellDoor picks one of
// them.
void AssaultWaveGenerator::OpenAllDoors() { spawn_list::SendToDoors(sectorDoors, "OpenPortalDoor"); }

// If sector 2 was cleared last and the current sector is 1, the matrix line "0:5:3" at index 2
// gives 5, and the first door whose destination is 5 opens. Without a level controller the current
// sector counts as 0.
void AssaultWaveGenerator::OpenCellDoor() {
    TakeLevelControl();
    const int current = levelControl ? levelControl->currentSector : 0;
    const int next = ArenaStatus::GetNextSector(ArenaStatus::lastSectorCleared, current);
    for (const auto& door : doors) {
        // An object without a cell door yields no destination, which never equals a sector number,
        // so it is passed over.
        if (!door || CellDoorDestination(*door) != next) continue;
        door->SendMessage("OpenDoor", {}, true);
        return;
    }
}

void AssaultWaveGenerator::TurnAllLocks(bool val) { spawn_list::TurnAllLocks(doorLocks.Get(), val); }

}  // namespace game
