/*
 * Prepares a level or hub scene in two steps and controls which sector is shown. The creation step
 * settles the start sector first, then reads the scene parameters, the objective and the player,
 * because the patrol group lookup needs both the parameters and the sector. The start step spawns
 * the team before it shows a sector, since a teleport applied during the spawn can still change
 * currentSector. Much of the result goes into class-wide entries, which outlive the scene and so
 * are overwritten even when a lookup fails. Both reveal messages end in ShowModule, which switches
 * the sector modules and the patrol points together.
 */
#include "level/runtime/LevelControl.h"

#include "characters/controls/VantarGamepad.h"
#include "characters/member/MotorMotionInput.h"
#include "characters/member/PlayerDamageReciever.h"
#include "characters/member/PlayerStateMachine.h"
#include "characters/weapons/WeaponController.h"
#include "engine/core/Log.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/World.h"
#include "hub/terminal/VantarsShelterMenu.h"
#include "level/gui/InGameGUI.h"
#include "level/music/MusicPlayer.h"
#include "level/progress/Purchase.h"
#include "level/queries/LevelUtils.h"
#include "level/runtime/SceneParams.h"
#include "missions/doors/DoorLocker.h"

#include <string>

namespace game {

COMPONENT(LevelControl, Component) {
    FIELD(maxEnemiesLimit);
    FIELD(currentSector);
    FIELD(currentSectorModule);
    FIELD(respawnTime);
    FIELD(globalExpMult);
    FIELD(spawnerSearchRadius);
    FIELD(spawnersStoreCount);
    FIELD(debugObjective);
    FIELD(lockerArray);
    MESSAGE(SetLockersActive);
    MESSAGE(SetLockersInactive);
    MESSAGE(RevealCurrentSector);
    MESSAGE(RevealSector);
    MESSAGE(SaveTeamPosition);
    MESSAGE(SaveTeamData);
    MESSAGE(SaveExpData);
    START_ORDER(LevelControl::kStartOrder);
}

void LevelControl::OnCreate() {
    // Class-wide flags outlive a scene, so a dialog or pause state left by the previous one is
    // reset before the rest of the setup.
    LevelUtils::dialogInProgress = false;
    Purchase::ForceInit();
    allowPause = true;
    musicPlayer = Ref<MusicPlayer>(object().GetComponentInChildren<MusicPlayer>(true));
    // A start sector handed over by "continue here" is used once: later
    // levels and the hub start in their own sector again.
    if (sectorToLoad != 0 || storeTeamPosition) currentSector = sectorToLoad;
    // Zero means "none" but is also a real sector id: storeTeamPosition is what lets a saved
    // sector 0 replace the scene's start sector. That flag stays set here because the team spawn
    // still has to read it.
    sectorToLoad = 0;
    LoadSceneParameters();
    LoadObjective();
    AssignPlayer();
}

void LevelControl::OnStart() {
    LoadTeamParameters();
    RevealCurrentSector();
}

void LevelControl::LoadSceneParameters() {
    Object* holder = Find("_SceneParameters");
    params = holder ? holder->GetComponent<SceneParams>() : nullptr;
    respawnTimer = Timer();
    respawnTimer.Reset();
    staticParams = params;
    currentLevelCodename = World::Get().activeSceneName();
    // The way back to the hub does not depend on the scene's parameters.
    const auto& shelter = VantarsShelterMenu::currentShelterName.get();
    shelterToReturnName = shelter ? *shelter : kDefaultShelter;
    // staticParams is already overwritten at this point, so a scene without parameters leaves null
    // there and not the previous scene's object. PatrolGroupOf then answers null.
    if (!params) {
        Log::Error("{}: the scene has no \"_SceneParameters\" with SceneParams", object().Path());
        return;
    }
    sectorModules = params->sectorModules;
    currentPatrolPoints = Ref<Object>(PatrolGroupOf(currentSector));
}

void LevelControl::LoadObjective() {
    objectiveName = VantarsShelterMenu::currentObjectiveName;
    // Looked up before anything is instantiated, so a hit means the scene itself already holds an
    // object of that name, and no second one is made below.
    Object* existing = objectiveName.empty() ? nullptr : Find(objectiveName);
    objectivePrefab = Prefab::Load(kObjectivesFolder + currentLevelCodename + "/" + objectiveName);
    if (objectiveName.empty()) return;
    if (!objectivePrefab) {
        Log::Info("Objective prefab is not found");
        return;
    }
    // Depends on the prefab and not on the placed object: an objective found in the scene but
    // without a loadable prefab leaves this mode unchanged.
    objectiveMode = true;
    if (!existing) World::Get().Instantiate(*objectivePrefab);
}

void LevelControl::AssignPlayer() {
    Object* playerObject = Find("Player");
    player = Ref<Object>(playerObject);
    playerStateMachine = playerObject ? playerObject->GetComponent<PlayerStateMachine>() : nullptr;
    playerWeapon = playerObject ? playerObject->GetComponent<WeaponController>() : nullptr;
    playerDamage = playerObject ? playerObject->GetComponent<PlayerDamageReciever>() : nullptr;
    Object* cameraObject = Find("PlayerCamera");
    playerCamera = cameraObject ? cameraObject->GetComponent<Camera>() : nullptr;
    // The scene's motion input sits on "_global" beside this controller.
    motionInput = GetComponent<MotorMotionInput>();
    vantarGamepad = GetComponent<VantarGamepad>();
    gameGui = GetComponent<InGameGUI>();
    guiHolder = Ref<Object>(Find(kGuiCanvasPath));
    if (!playerObject) Log::Error("{}: the scene has no \"Player\"", object().Path());
    if (!cameraObject) Log::Error("{}: the scene has no \"PlayerCamera\"", object().Path());
}

Object* LevelControl::PatrolGroupOf(int sectorId) const {
    // Sector 3, for example, is the child named "3" of the patrol root. A null answer is valid and
    // means the sector has no patrol group.
    if (!params || !params->levelPatrolPoints) return nullptr;
    return params->levelPatrolPoints->Find(std::to_string(sectorId));
}

void LevelControl::ShowModule(int sectorId) {
    // An id that matches no index, such as -1, hides all modules. currentSector is not touched, so
    // after RevealSector a call of RevealCurrentSector goes back to the level's own sector.
    for (size_t i = 0; i < sectorModules.size(); ++i)
        if (sectorModules[i]) sectorModules[i]->SetActive(int(i) == sectorId);
    currentPatrolPoints = Ref<Object>(PatrolGroupOf(sectorId));
}

void LevelControl::RevealCurrentSector() { ShowModule(currentSector); }

void LevelControl::RevealSector(int sectorId) { ShowModule(sectorId); }

int LevelControl::SectorUnder(const Object& member, int stored) const {
    // From hip height down past the feet: the floor the member stands on,
    // not a ceiling or a catwalk overhead.
    constexpr float kRayStart = 1;
    // Measured from the raised start: the ray begins 1 above the member's position and ends 2
    // below it.
    constexpr float kRayLength = 3;
    constexpr uint32_t kLevelMask = 1u << Layers::kLevel;
    RaycastHit hit;
    if (Physics::Raycast(member.position() + Vec3(0, kRayStart, 0), Vec3(0, -1, 0), hit, kRayLength, kLevelMask)) {
        const Object* ground = &hit.collider->object();
        for (size_t i = 0; i < sectorModules.size(); ++i) {
            const Object* module = sectorModules[i].Get();
            // The collider usually sits on a child of the module, so ancestry counts as well as
            // identity. The index of the first match is the sector id, the same index ShowModule
            // compares with.
            if (module && (ground == module || ground->IsChildOf(module))) return int(i);
        }
    }
    // With four modules, a stored 0 to 3 is returned as it is, while -1 or 4 falls back to
    // currentSector.
    bool known = stored >= 0 && stored < int(sectorModules.size());
    return known ? stored : currentSector;
}

void LevelControl::TurnObjectiveMode(bool val) {
    // Being static, this reaches the scene's controller through the GUI's reference to it; without
    // a GUI or that reference the call does nothing.
    InGameGUI* gui = gameGui.get().Get();
    LevelControl* control = gui ? gui->levelControl.Get() : nullptr;
    if (!control) return;
    // The pool is emptied whether the mode is turned on or off, so enemies of one mode do not
    // carry over into the other.
    control->DestroyAllEnemies();
    control->objectiveMode = val;
}

bool LevelControl::IsVisibleByCamera(const Camera& camera, const Object& target) {
    return LevelUtils::IsVisibleByCamera(camera, target);
}

void LevelControl::DBI(bool) {}

void LevelControl::ManualSpawn() {}

}  // namespace game
