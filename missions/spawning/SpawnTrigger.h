#pragma once
#include "engine/scene/Enum.h"
#include "engine/scene/Ref.h"
#include "level/common/Game.h"
#include "level/mission/MissionEnums.h"
#include "missions/chain/ProtoMissionTrigger.h"

#include <vector>

namespace eng {
class Collider;
}

namespace game {

class LevelControl;
class MissionControl;

/// How a spawn trigger clears the sector's enemies before it places its own.
KV_ENUM(generateType, destroy, keep);

/// Places one enemy at each of its spawners, once: when a team member walks
/// into its volume or when a chain calls it. It can hand the new enemies to
/// mission control to watch, lock the mission's doors, and pass the chain on.
class SpawnTrigger : public ProtoMissionTrigger {
public:
    /// Through the level's pool (reusing the dead), or straight from each spawner.
    bool addToEnemyList = true;
    generateType lastGenerationAction = generateType::destroy;
    /// Spawner objects; when empty at the start, the trigger's own children.
    std::vector<Ref<Object>> spawners;
    bool AddEnemiesToWatch = false;
    afterWatch afterWatchAction = afterWatch::endMission;
    Ref<ProtoMissionTrigger> afterWatchMissionTrigger;
    /// Parent of door lockers that the trigger locks when it acts.
    Ref<Object> doorLocks;
    Ref<MissionControl> missionControl;
    Ref<LevelControl> levelControl;
    Ref<ProtoMissionTrigger> activateMissionTrigger;

    void OnStart() override;
    void OnTriggerEnter(eng::Collider* other) override;
    void MakeAction() override;
    virtual void GenerateByLevelControl();
    virtual void SimpleGeneration();
    virtual void TurnAllLocks(bool val);

private:
    /// The references of the start step, taken when a chain calls in before it ran.
    void TakeReferences();
    void Activate();
    void Watch(const std::vector<Ref<class ProtoEnemy>>& enemies);
    bool referencesTaken_ = false;
};

}  // namespace game
