#pragma once
#include "engine/core/Maths.h"
#include "engine/scene/ClassWide.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Ref.h"
#include "level/common/Game.h"
#include "level/common/Timer.h"
#include "level/progress/MemberExp.h"

#include <string>
#include <vector>

namespace eng {
class Camera;
}

namespace game {

class SceneParams;
class MotorMotionInput;
class VantarGamepad;
class PlayerStateMachine;
class WeaponController;
class PlayerDamageReciever;
class InGameGUI;
class MusicPlayer;
class DoorLocker;
class EnemySpawner;
class ProtoEnemy;
struct TeamMember;
struct TeamAmmo;

/// The controller of every level and hub scene, on "_global". Its creation
/// step reads the scene's parameters, loads the chosen objective and fills the
/// static registry through which the rest of the game reaches the player, the
/// camera, the GUI and the team; its start step spawns the team and shows the
/// current sector. It also switches control between members, keeps the level's
/// experience and loot, and saves the team on the way out.
///
/// Start order: after VantarGamepad's start (the spawn turns the camera
/// through it) and before MissionControl's (which moves the spawned team);
/// see kStartOrder.
class LevelControl : public Component {
public:
    static constexpr int kStartOrder = 10;  // VantarGamepad below it, MissionControl above
    static constexpr const char* kDefaultShelter = "Shelter";
    static constexpr const char* kObjectivesFolder = "Prefabs/Objectives/";
    static constexpr const char* kGuiCanvasPath = "/_global/GuiCanvas";
    static constexpr float kSpawnScatter = 1;           // metres beside the player along x and z
    static constexpr float kControlledShare = 0.8f;     // the controlled member's experience factor is drawn
    static constexpr float kControlledShareTop = 1.2f;  //   from kControlledShare to this
    static constexpr float kFollowerShare = 0.5f;       // every other member's factor

    // --- Content and per-scene state, in declared order.
    int maxEnemiesLimit = 5;
    std::string currentLevelCodename = "Unknown";
    std::string shelterToReturnName;
    /// The current sector; in the scene data, the start sector.
    int currentSector = 0;
    Ref<Object> currentSectorModule;
    Ref<EnemySpawner> spawnScript;
    /// Enemies made at run time, in creation order: the pool.
    std::vector<Ref<Object>> enemiesOnSector;
    /// The scene's motion input, on "_global" (the video cutscenes turn the camera through it).
    Ref<MotorMotionInput> motionInput;
    Ref<VantarGamepad> vantarGamepad;
    Timer respawnTimer;
    Ref<Object> lastSpawner;
    int lastSpawnerId = 0;
    float respawnTime = 2;
    std::vector<Ref<Object>> sectorModules;
    Ref<SceneParams> params;
    /// Team members in slot order; slot 0 is the scene's "Player".
    std::vector<Ref<Object>> characterTeam;
    /// The slot under the player's control.
    int currentCharacterId = 0;
    std::vector<MemberExp> teamExp;
    /// The level's loot: x regular currency, y premium currency, z upgrade points.
    Vec3 purData{0};
    float globalExpMult = 1;
    float spawnerSearchRadius = 50;
    int spawnersStoreCount = 2;
    /// The objective's code; empty in free play.
    std::string objectiveName;
    bool objectiveMode = false;
    /// A debug objective is never recorded as cleared.
    bool debugObjective = false;
    Prefab objectivePrefab;
    std::vector<Ref<DoorLocker>> lockerArray;

    // --- The static registry. Per-scene entries are rewritten as each level
    // or hub scene is created; the others carry state from scene to scene.
    /// A start sector handed to the next level or hub scene; 0 for none.
    static inline ClassWide<int> sectorToLoad{0};
    static inline ClassWide<Ref<Object>> currentPatrolPoints{};
    static inline ClassWide<Ref<Camera>> playerCamera{};
    /// Team member 0, also after control passed to another member.
    static inline ClassWide<Ref<Object>> player{};
    static inline ClassWide<Ref<PlayerStateMachine>> playerStateMachine{};
    static inline ClassWide<Ref<WeaponController>> playerWeapon{};
    static inline ClassWide<Ref<PlayerDamageReciever>> playerDamage{};
    static inline ClassWide<Ref<InGameGUI>> gameGui{};
    static inline ClassWide<Ref<MusicPlayer>> musicPlayer{};
    static inline ClassWide<Ref<Object>> guiHolder{};
    static inline ClassWide<int> enemiesWaitingForRespawn{0};
    static inline ClassWide<bool> allowPause{true};
    static inline ClassWide<Ref<SceneParams>> staticParams{};
    /// The next team spawn puts the members at their stored poses.
    static inline ClassWide<bool> storeTeamPosition{false};
    /// The spawned team in team-slot order.
    static inline ClassWide<std::vector<Ref<Object>>> staticTeam{};
    static inline ClassWide<std::vector<Ref<PlayerDamageReciever>>> teamDamage{};
    /// A level-change target for the next free-play spawn; zero for none.
    static inline ClassWide<Vec3> telePosition{Vec3(0)};
    static inline ClassWide<float> teleRotation{0};  // degrees of yaw
    static inline ClassWide<int> teleSector{0};

    // --- Steps and operations.
    void OnCreate() override;
    void OnStart() override;
    virtual void LoadObjective();
    virtual void SetLockersInactive();
    virtual void SetLockersActive(bool val);
    virtual void DBI(bool val);
    virtual void ManualSpawn();
    virtual void LoadSceneParameters();
    virtual void AssignPlayer();
    virtual void LoadTeamParameters();
    virtual void RevealCurrentSector();
    virtual void RevealSector(int sectorId);
    /// The sector whose module holds the ground under a member; `stored`
    /// when that ground belongs to no module (a passage between two) and the
    /// current sector when `stored` names no module.
    int SectorUnder(const Object& member, int stored) const;
    // --- The enemy pool: enemies made at run time wait here after their
    // death and are moved and revived before new ones are made.
    /// The spawner's enemy with the multipliers (1, 1), added to the pool.
    virtual Object* GenerateEnemyAtRuntime(EnemySpawner* spawner);
    /// mult goes to the enemy as "ApplyMultiplyers"; arena bots answer it.
    virtual Object* GenerateEnemyAtRuntime(EnemySpawner* spawner, Vec2 mult);
    /// One enemy at each spawner, in spawner order: the dead of the pool
    /// first, then the living in pool order, then new ones.
    virtual std::vector<Ref<ProtoEnemy>> ManualPlaceEnemies(const std::vector<Ref<EnemySpawner>>& spawners);
    virtual void DestroyAllEnemies();
    /// Takes the pool away: the dead at once, the living quietly 30 s later.
    virtual void DestroyAllInactiveEnemies();
    /// Leaves the pool's enemies in the current sector's module and forgets them.
    virtual void CleanEnemyArray();
    /// New enemies at each spawner when the pool is empty; otherwise the
    /// pool is placed there as ManualPlaceEnemies does, with the multipliers.
    virtual void GenerateEnemiesForArena(const std::vector<Ref<EnemySpawner>>& spawners, Vec2 mult);
    /// One more dead enemy waits in the pool.
    static void SetToRespawnLine();
    virtual bool IsVisibleByCamera(const Camera& camera, const Object& object);
    /// Hands control to the next selectable member; the slot now controlled.
    virtual int SwitchToNextPlayer();
    /// By-name message, receiver required, to every member the player does not control.
    virtual void SendMessageToTeam(const std::string& message);
    virtual void SaveTeamPosition();
    virtual void SaveTeamData();
    virtual void AddGlobalExp(int expData);
    virtual void AddPurData(Vec3 data);
    virtual void SaveExpData();

    static void TurnObjectiveMode(bool val);

private:
    void SpawnMember(int slot, const TeamMember& record, const TeamAmmo& ammo);
    void ArmMember(Object& member, const TeamMember& record);
    void ApplyTeleport();
    /// The patrol group of a sector: the patrol root's child named by its id.
    Object* PatrolGroupOf(int sectorId) const;
    void ShowModule(int sectorId);
};

}  // namespace game
