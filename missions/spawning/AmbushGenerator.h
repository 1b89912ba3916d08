#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/graphics/AssetField.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "level/common/TextAssetField.h"
#include "level/common/Timer.h"
#include "missions/spawning/SpawnKinds.h"
#include "missions/spawning/SpawnList.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {
class AudioSource;
}

namespace game {

class EnemySpawner;
class LevelControl;

/// A fight that starts when a team member walks in: the camera shows the
/// place, the doors shut, the action music plays, one enemy stands at each
/// spawner, and every enemy that dies comes back as the next one of the
/// spawn list until the list runs out. Once the whole sector is dead the
/// doors open and the level music returns. It runs its list once per scene.
class AmbushGenerator : public Component {
public:
    static constexpr const char* kClosedDoorSound = "Sounds/Assault/Noises/SteelDoorClose";
    static constexpr float kDoorSoundVolume = 0.5f;

    std::vector<Ref<EnemySpawner>> spawners;
    int lastSpawnerId = 0;
    Ref<LevelControl> levelControl;
    Ref<Object> objectToActivate;
    /// Never reset before the first check, so the first revival may come at once.
    Timer lastSpawnTimer;
    float spawnTime = 5;  // seconds between two checks
    std::string spawnPathCode;
    std::shared_ptr<TextAsset> spawnListFile;
    std::vector<std::string> spawnList;
    int nextSpawnId = 0;
    int randomSpawner = 0;
    bool ambushStarted = false;
    /// Get "CloseDoor" at the start and "OpenDoor" at the end.
    std::vector<Ref<Object>> doors;
    cameraShowEvents cameraShow = cameraShowEvents::StartAndEnd;
    Ref<Object> cameraTarget;
    float cameraMoveTime = 1;  // seconds
    float cameraStayTime = 1;  // seconds
    Ref<AudioSource> ambushAudio;
    AudioClipPtr closedDoorSound;
    Ref<Object> doorLocks;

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
    virtual void TurnAllLocks(bool val);

private:
    SpawnListCursor Cursor();
    int LineCount() const { return static_cast<int>(spawnList.size()); }
};

}  // namespace game
