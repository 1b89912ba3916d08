#pragma once
#include "engine/scene/Object.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Ref.h"
#include "level/common/Game.h"
#include "missions/spawning/SpawnKinds.h"

#include <functional>
#include <string>
#include <vector>

namespace eng {
class Collider;
}

namespace game {

class EnemySpawner;
class LevelControl;
class DoorLocker;

/// The placement step that the ambush and the assault wave share: a generator
/// keeps its spawn list and cursors in its own fields and hands them here by
/// reference. A spawn list is a text asset with one "<gType>/<firstGen>" per
/// line, which is also the template path below "Prefabs/Enemies/".
struct SpawnListCursor {
    std::vector<Ref<EnemySpawner>>& spawners;
    int& lastSpawnerId;
    int& randomSpawner;
    std::vector<std::string>& spawnList;
    int& nextSpawnId;
    std::string& spawnPathCode;
    LevelControl* levelControl;
};

namespace spawn_list {

inline constexpr const char* kGenerateWarning = "Loading enemy from Resources. It's very drastic!";
inline constexpr const char* kMissingWarning = "Can't spawn enemy. Check spawn list";

/// The lines of a spawn list, split on "\n" only: an empty element counts.
std::vector<std::string> Lines(const std::string& text);

/// The template a spawn list line names, "Prefabs/Enemies/<type>"; empty
/// (and quiet) when there is none.
Prefab ListedTemplate(const std::string& type);

/// lastSpawnerId steps round the spawners.
void NextSpawnerId(SpawnListCursor cursor);

/// Places the next listed enemy: a free pooled enemy of the listed kind is
/// moved onto the spawner in turn and revived; otherwise `generate` makes one
/// and it takes the pool entry of the last free enemy seen, or joins the pool
/// when none was free. Entries whose enemy was destroyed are passed over.
void PlaceNewEnemyFromList(SpawnListCursor cursor, const std::function<Object*(const std::string&)>& generate);

/// Instantiates "Prefabs/Enemies/<type>" at spawner `randomSpawner`, the
/// navigation agent held off while it is put down; none without a template.
Object* InstantiateListed(SpawnListCursor cursor, const std::string& type);

/// The start of a fight: the respawn count cleared, every enemy of the
/// sector destroyed, and one enemy placed at each spawner through the pool.
void PlaceFirstGeneration(SpawnListCursor cursor, const Object& generator);

/// Every live entry of the sector's pool is dead; destroyed entries count as dead.
bool AllEnemiesAreDead(const LevelControl* level);

/// SearchAndLock(val) on the door locker of every child of `doorLocks`.
void TurnAllLocks(const Object* doorLocks, bool val);

/// Is the collider's object a team member root.
bool IsMember(const Collider* other);

/// Does a generator with this camera target and setting fly the camera now.
bool ShowsCamera(const Object* target, cameraShowEvents show, bool atStart);

/// Sends a by-name message, receiver required, to every door in order.
void SendToDoors(const std::vector<Ref<Object>>& doors, const char* message);

/// The level controller on "_global", or none.
LevelControl* FindLevelControl();

}  // namespace spawn_list
}  // namespace game
