#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Ref.h"
#include "level/common/TextAssetField.h"
#include "level/common/Timer.h"
#include "missions/chain/ProtoMissionTrigger.h"
#include "missions/spawning/SpawnKinds.h"
#include "missions/spawning/SpawnList.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class EnemySpawner;
class LevelControl;

/// One wave of enemies as a chain link: a chain call or a member walking in
/// starts it, the spawners place the first generation, the dead come back as
/// the spawn list names them (its first lines, one per spawner, skipped), and
/// when the list is spent and the sector dead the chain goes on and the team
/// is revived. It resets at every start, so one generator runs many waves; a
/// second chain call ends a running wave at once.
class AssaultWaveGenerator : public ProtoMissionTrigger {
public:
    std::vector<Ref<EnemySpawner>> spawners;
    /// After the last line, run the list again from line 0 instead of ending.
    bool loop = false;
    bool reviveAfterAmbush = true;
    int lastSpawnerId = 0;
    Ref<LevelControl> levelControl;
    Timer lastSpawnTimer;
    float spawnTime = 5;  // seconds between two checks
    std::string spawnPathCode;
    std::shared_ptr<TextAsset> spawnListFile;
    std::vector<std::string> spawnList;
    int nextSpawnId = 0;
    int randomSpawner = 0;
    bool ambushStarted = false;
    /// Get "CloseDoor" at the start; they are opened from the chain.
    std::vector<Ref<Object>> doors;
    Ref<Object> doorLocks;
    /// Sector portals told to close and open; nothing answers them so far.
    std::vector<Ref<Object>> sectorDoors;
    cameraShowEvents cameraShow = cameraShowEvents::StartAndEnd;
    Ref<Object> cameraTarget;
    float cameraMoveTime = 1;  // seconds
    float cameraStayTime = 1;  // seconds
    /// The last template loaded for a listed enemy.
    Prefab enemyPrefab;
    Ref<ProtoMissionTrigger> activateMissionTrigger;
    /// The wave's action music; without it the music stays as it is.
    AudioClipPtr ambushMusic;

    /// Ends a running wave, otherwise starts one.
    void MakeAction() override;
    virtual void ResetSettings();
    void OnStart() override;
    void OnFrame() override;
    virtual void SplitSettingsFile();
    void OnTriggerEnter(Collider* other) override;
    virtual void StartAction();
    virtual void EndAmbush();
    virtual void FirstGeneration();
    virtual void CheckIfNeedRespawn();
    virtual void PlaceNewEnemyFromList();
    virtual Object* GenerateNewEnemy(const std::string& type);
    virtual bool AllEnemiesAreDead();
    virtual void NextSpawnerId();
    virtual void OpenAllDoors();
    virtual void CloseAllDoors();
    /// Opens the cell door that leads to the arena's next sector.
    virtual void OpenCellDoor();
    virtual void TurnAllLocks(bool val);

private:
    SpawnListCursor Cursor();
    int LineCount() const { return static_cast<int>(spawnList.size()); }
    void TakeLevelControl();
};

}  // namespace game
