#include "missions/spawning/SpawnTrigger.h"

#include "enemies/base/ProtoEnemy.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/World.h"
#include "level/mission/MissionControl.h"
#include "level/runtime/EnemySpawner.h"
#include "level/runtime/LevelControl.h"
#include "missions/doors/DoorLocker.h"

namespace game {

COMPONENT(SpawnTrigger, ProtoMissionTrigger) {
    FIELD(addToEnemyList);
    FIELD(lastGenerationAction);
    FIELD(spawners);
    FIELD(AddEnemiesToWatch);
    FIELD(afterWatchAction);
    FIELD(afterWatchMissionTrigger);
    FIELD(doorLocks);
    FIELD(activateMissionTrigger);
}

void SpawnTrigger::TakeReferences() {
    if (referencesTaken_) return;
    referencesTaken_ = true;
    missionControl = object().root()->GetComponent<MissionControl>();
    Object* global = Find("_global");
    levelControl = global ? global->GetComponent<LevelControl>() : nullptr;
    if (spawners.empty())
        for (auto& child : object().children()) spawners.emplace_back(child.get());
}

void SpawnTrigger::OnStart() { TakeReferences(); }

void SpawnTrigger::OnTriggerEnter(eng::Collider* other) {
    // Any team member sets it off, whoever controls it.
    if (!other || other->object().layer != Layers::kMember) return;
    Activate();
}

void SpawnTrigger::MakeAction() { Activate(); }

void SpawnTrigger::Activate() {
    TakeReferences();
    if (doorLocks) TurnAllLocks(true);
    if (addToEnemyList)
        GenerateByLevelControl();
    else
        SimpleGeneration();
    if (activateMissionTrigger) activateMissionTrigger->MakeAction();
}

void SpawnTrigger::GenerateByLevelControl() {
    LevelControl* level = levelControl.Get();
    if (!level) {
        Log::Error("{}: a spawn trigger needs the level controller on \"_global\"", object().Path());
        object().SetActive(false);
        return;
    }
    if (lastGenerationAction == generateType::keep)
        level->DestroyAllInactiveEnemies();
    else
        level->DestroyAllEnemies();
    if (!spawners.empty()) {
        std::vector<Ref<EnemySpawner>> points;
        for (auto& s : spawners) points.emplace_back(s ? s->GetComponent<EnemySpawner>() : nullptr);
        std::vector<Ref<ProtoEnemy>> enemies = level->ManualPlaceEnemies(points);
        if (AddEnemiesToWatch) Watch(enemies);
    }
    object().SetActive(false);
}

void SpawnTrigger::SimpleGeneration() {
    std::vector<Ref<ProtoEnemy>> enemies;
    for (auto& s : spawners) {
        auto* point = s ? s->GetComponent<EnemySpawner>() : nullptr;
        Object* made = point ? point->GenerateNewEnemy() : nullptr;
        enemies.emplace_back(made ? made->GetComponent<ProtoEnemy>() : nullptr);
    }
    if (AddEnemiesToWatch) Watch(enemies);
    object().SetActive(false);
}

void SpawnTrigger::Watch(const std::vector<Ref<ProtoEnemy>>& enemies) {
    MissionControl* mission = missionControl.Get();
    if (!mission) {
        Log::Error("{}: a watching spawn trigger must stand under the mission's objective", object().Path());
        return;
    }
    mission->AddEnemiesToWatch(enemies);
    mission->afterWatchAction = afterWatchAction;
    if (afterWatchAction == afterWatch::activateMissionTrigger) mission->afterWatchTrigger = afterWatchMissionTrigger;
}

void SpawnTrigger::TurnAllLocks(bool val) {
    for (auto& child : doorLocks->children())
        if (auto* locker = child->GetComponent<DoorLocker>()) locker->SearchAndLock(val);
}

}  // namespace game
