#pragma once
#include "enemies/base/EnemyKinds.h"
#include "engine/scene/Component.h"
#include "engine/scene/Enum.h"
#include "engine/scene/Ref.h"
#include "level/common/Game.h"
#include "level/common/Timer.h"

namespace eng {
class MeshRenderer;
}

namespace game {

class LevelControl;
class ProtoMissionTrigger;

/// How a freshly made enemy starts: standing, waiting where it stands, or
/// running at the team at once.
KV_ENUM(startAction, Idle, Wait, Run);

/// A spawn point: makes an enemy from "Prefabs/Enemies/<gType>/<firstGen>" at
/// its own pose, or hands the request to its alternative while the player's
/// camera would see the enemy appear. It also keeps a small gate that lets a
/// directional trigger spawn here only so often.
class EnemySpawner : public Component {
public:
    static constexpr const char* kEnemiesFolder = "Prefabs/Enemies/";
    /// A point this close to the camera counts as seen even out of view, metres.
    static constexpr float kTooCloseToCamera = 8;

    bool dontSetToRespawn = false;
    int autoSpawnLimit = 1;
    float autoSpawnTime = 3;  // seconds
    /// Requests since the gate last opened, handed-on ones included.
    int enemiesSpawned = 0;
    Ref<EnemySpawner> alternativeSpawner;
    gType generationType = gType::Level0;
    firstGen firstGeneration = firstGen::BeatGuy;
    startAction enemyStartsFrom = startAction::Idle;
    Ref<MeshRenderer> render;
    Ref<LevelControl> levelControl;
    Timer autoSpawnTimer;
    float powerMultiplier = 1;
    float healthMultiplier = 1;
    /// Handed to every enemy made here; the enemy runs it when it dies.
    Ref<ProtoMissionTrigger> sendMissionTrigger;

    void OnCreate() override;
    /// One enemy here or at an alternative; its root, or none when the
    /// template is missing.
    virtual Object* GenerateNewEnemy();
    /// One enemy here, whoever looks.
    virtual Object* MakeEnemyInstance();
    /// Where GenerateNewEnemy would spawn, one step of the alternatives deep.
    virtual Object* GetSafetySpawner();
    /// The auto-spawn gate: open for autoSpawnLimit requests, then shut until
    /// autoSpawnTime has passed.
    virtual bool CheckIsSpawnerActive();

    /// Would an enemy appearing here be seen from the player's camera.
    bool IsSeenByPlayer() const;

private:
    Object* GenerateAvoiding(std::vector<const EnemySpawner*>& chain);
};

}  // namespace game
