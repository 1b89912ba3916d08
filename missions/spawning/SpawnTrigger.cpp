/*
 * A team member walking in and a chain call both lead to one activation, which asks for the camera
 * flight, locks the doors, places the enemies and then calls the next trigger. Enemies come either
 * through the level controller, after it has cleared earlier ones, or straight from each spawner.
 * Both paths can hand their enemies to mission control, and both end by switching the trigger's
 * object off.
 */
#include "missions/spawning/SpawnTrigger.h"

#include "characters/member/PlayerStateMachine.h"
#include "enemies/base/ProtoEnemy.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Reflection.h"
#include "level/mission/MissionControl.h"
#include "level/runtime/EnemySpawner.h"
#include "level/runtime/LevelControl.h"
#include "missions/spawning/SpawnList.h"

namespace game {

COMPONENT(SpawnTrigger, ProtoMissionTrigger) {
    FIELD(addToEnemyList);
    FIELD(lastGenerationAction);
    FIELD(spawners);
    FIELD(AddEnemiesToWatch);
    FIELD(afterWatchAction);
    FIELD(afterWatchMissionTrigger);
    FIELD(doorLocks);
    FIELD(destinationObj);
    FIELD(moveTime);
    FIELD(holdTime);
    FIELD(activateMissionTrigger);
}

void SpawnTrigger::OnStart() { TakeReferences(); }

void SpawnTrigger::TakeReferences() {
    // The flag goes up before the lookups, so they run once even when one finds nothing.
    if (referencesTaken_) return;
    referencesTaken_ = true;
    // Spawners listed in the scene data win over the children. A child without the component
    // leaves an empty entry, which SimpleGeneration passes over.
    if (spawners.empty())
        for (const auto& child : object().children()) spawners.emplace_back(child->GetComponent<EnemySpawner>());
    missionControl = object().root()->GetComponent<MissionControl>();
    levelControl = spawn_list::FindLevelControl();
}

void SpawnTrigger::OnTriggerEnter(Collider* other) {
    if (!spawn_list::IsMember(other)) return;
    Activate();
}

void SpawnTrigger::MakeAction() { Activate(); }

void SpawnTrigger::Activate() {
    TakeReferences();
    if (destinationObj) PlayerStateMachine::MoveCameraTo(destinationObj.Get(), moveTime, holdTime);
    if (doorLocks) TurnAllLocks(true);
    if (addToEnemyList)
        GenerateByLevelControl();
    else
        SimpleGeneration();
    // Called last, when the placement has already switched this object off.
    if (activateMissionTrigger) activateMissionTrigger->MakeAction();
}

void SpawnTrigger::GenerateByLevelControl() {
    TakeReferences();
    if (LevelControl* level = levelControl.Get()) {
        if (lastGenerationAction == generateType::keep)
            level->DestroyAllInactiveEnemies();
        else
            level->DestroyAllEnemies();
        // The clearing above happens even when there is no spawner to place at.
        if (!spawners.empty()) {
            auto enemies = level->ManualPlaceEnemies(spawners);
            if (AddEnemiesToWatch) Watch(enemies);
        }
    } else {
        Log::Error("{}: no level controller on \"_global\" to place enemies through", object().Path());
    }
    object().SetActive(false);
}

void SpawnTrigger::SimpleGeneration() {
    TakeReferences();
    // One slot per spawner, matched by index: with three spawners and the second empty, slot 1
    // stays empty and is still passed to Watch.
    std::vector<Ref<ProtoEnemy>> enemies(spawners.size());
    for (size_t i = 0; i < spawners.size(); ++i) {
        if (!spawners[i]) continue;
        if (Object* enemy = spawners[i]->GenerateNewEnemy()) enemies[i] = enemy->GetComponent<ProtoEnemy>();
    }
    if (AddEnemiesToWatch) Watch(enemies);
    object().SetActive(false);
}

void SpawnTrigger::Watch(const std::vector<Ref<ProtoEnemy>>& enemies) {
    MissionControl* mission = missionControl.Get();
    if (!mission) {
        Log::Error("{}: a watching spawn trigger must stand under the mission object", object().Path());
        return;
    }
    mission->AddEnemiesToWatch(enemies);
    mission->afterWatchAction = afterWatchAction;
    // For other actions the trigger already stored in mission control is left as it was.
    if (afterWatchAction == afterWatch::activateMissionTrigger) mission->afterWatchTrigger = afterWatchMissionTrigger;
}

void SpawnTrigger::TurnAllLocks(bool val) { spawn_list::TurnAllLocks(doorLocks.Get(), val); }

}  // namespace game
