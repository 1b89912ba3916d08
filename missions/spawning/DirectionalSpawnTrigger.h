#pragma once
#include "engine/scene/Ref.h"
#include "level/common/Timer.h"
#include "missions/chain/ProtoMissionTrigger.h"
#include "missions/spawning/SpawnKinds.h"

#include <vector>

namespace game {

class EnemySpawner;
class LevelControl;

/// A free-play spawn gate: each time the controlled member walks through it
/// along `dir`, at most once every few seconds, it clears the sector and
/// places an enemy at each spawner whose own gate is open. It never disarms.
class DirectionalSpawnTrigger : public ProtoMissionTrigger {
public:
    /// The pause set by every generation, seconds of game time.
    static constexpr float kRegenerationPause = 3;
    /// The member must face within this many degrees of `dir`.
    static constexpr float kMaxAngle = 90;

    generateType lastGenerationAction = generateType::keep;
    /// When empty at the start step, the children of spawnerGroup.
    std::vector<Ref<EnemySpawner>> spawners;
    Ref<Object> spawnerGroup;
    /// Only its forward axis counts; hidden at the start step.
    Ref<Object> dir;
    Timer spawnTimer;
    Ref<LevelControl> levelControl;
    float spawnTimeLimit = 0;  // seconds
    /// Declared for the chain; this trigger never calls it.
    Ref<ProtoMissionTrigger> activateMissionTrigger;

    void OnStart() override;
    void OnTriggerEnter(Collider* other) override;
    /// Generates at once, whatever the mode, the timer and the direction.
    void MakeAction() override;

    virtual void GenerateByLevelControl();

private:
    bool PassesAlong(const Object& member) const;
};

}  // namespace game
