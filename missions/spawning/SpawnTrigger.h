#pragma once
#include "engine/scene/Ref.h"
#include "level/mission/MissionEnums.h"
#include "missions/chain/ProtoMissionTrigger.h"
#include "missions/spawning/SpawnKinds.h"

#include <vector>

namespace game {

class EnemySpawner;
class LevelControl;
class MissionControl;
class ProtoEnemy;

/// Places one enemy at each of its spawners, once: when a team member walks
/// in or a chain calls it. It can show the place with the camera first, lock
/// doors, and hand the placed enemies to mission control to watch.
class SpawnTrigger : public ProtoMissionTrigger {
public:
    bool addToEnemyList = true;
    generateType lastGenerationAction = generateType::destroy;
    /// When empty at the start step, the trigger's children in child order.
    std::vector<Ref<EnemySpawner>> spawners;
    bool AddEnemiesToWatch = false;
    afterWatch afterWatchAction = afterWatch::endMission;
    Ref<ProtoMissionTrigger> afterWatchMissionTrigger;
    /// Parent of the door lockers to lock.
    Ref<Object> doorLocks;
    Ref<MissionControl> missionControl;
    Ref<LevelControl> levelControl;
    /// Target of a camera flight before the enemies appear; none by default.
    Ref<Object> destinationObj;
    float moveTime = 5;  // seconds of the flight
    float holdTime = 3;  // seconds at the target
    Ref<ProtoMissionTrigger> activateMissionTrigger;

    void OnStart() override;
    void OnTriggerEnter(Collider* other) override;
    void MakeAction() override;

    virtual void GenerateByLevelControl();
    virtual void SimpleGeneration();
    virtual void TurnAllLocks(bool val);

private:
    /// A chain may call before the start step: references are taken on first need.
    void TakeReferences();
    void Activate();
    void Watch(const std::vector<Ref<ProtoEnemy>>& enemies);
    bool referencesTaken_ = false;
};

}  // namespace game
