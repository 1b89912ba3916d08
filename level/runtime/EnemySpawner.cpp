/*
 * Turns a spawn request into an enemy, either here or at another point along the chain of
 * alternatives. A request is counted first, then passed on while the current point is seen and has
 * an alternative; the point that ends the chain loads the template, places the enemy and
 * configures it. The count feeds the auto-spawn gate, which a caller asks separately, since
 * GenerateNewEnemy does not check it.
 */
#include "level/runtime/EnemySpawner.h"

#include "enemies/base/ProtoEnemy.h"
#include "enemies/damage/MainDamageReciever.h"
#include "engine/core/Log.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/World.h"
#include "level/queries/LevelUtils.h"
#include "level/runtime/LevelControl.h"
#include "missions/chain/ProtoMissionTrigger.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace game {

COMPONENT(EnemySpawner, Component) {
    FIELD(dontSetToRespawn);
    FIELD(autoSpawnLimit);
    FIELD(autoSpawnTime);
    FIELD(enemiesSpawned);
    FIELD(alternativeSpawner);
    FIELD(generationType);
    FIELD(firstGeneration);
    FIELD(enemyStartsFrom);
    FIELD(powerMultiplier);
    FIELD(healthMultiplier);
    FIELD(sendMissionTrigger);
}

void EnemySpawner::OnCreate() {
    Object* global = Find("_global");
    levelControl = global ? global->GetComponent<LevelControl>() : nullptr;
    render = GetComponent<MeshRenderer>();
    // The mesh is hidden in play. The visibility test uses the object's position, so it works
    // without the renderer.
    if (render) render->SetEnabled(false);
    autoSpawnTimer.Reset();
}

bool EnemySpawner::IsSeenByPlayer() const {
    const Camera* camera = LevelControl::playerCamera.get().Get();
    if (!camera) return false;
    const Vec3 eye = camera->object().position();
    const Vec3 here = object().position();
    // In view, only a wall hides the point, however near it is. Out of view, distance alone
    // decides: 5 metres counts as seen, 9 does not.
    if (LevelUtils::IsVisibleByCamera(*camera, object())) return !Physics::Linecast(eye, here, 1u << Layers::kLevel);
    return glm::distance(eye, here) < kTooCloseToCamera;
}

Object* EnemySpawner::GenerateNewEnemy() {
    std::vector<const EnemySpawner*> chain;
    return GenerateAvoiding(chain);
}

Object* EnemySpawner::GenerateAvoiding(std::vector<const EnemySpawner*>& chain) {
    ++enemiesSpawned;
    // Adding this point before the check below also catches an alternative that refers to itself.
    chain.push_back(this);
    EnemySpawner* alternative = alternativeSpawner.Get();
    if (!alternative || !IsSeenByPlayer()) return MakeEnemyInstance();
    // A loop of alternatives back to a point already asked spawns here.
    if (std::find(chain.begin(), chain.end(), alternative) != chain.end()) {
        Log::Warning("{}: its alternative spawn points lead back to it", object().Path());
        return MakeEnemyInstance();
    }
    // These three are overwritten on the alternative and stay so after the request. Its
    // multipliers, start action and respawn flag remain its own and apply to the enemy it makes.
    alternative->generationType = generationType;
    alternative->firstGeneration = firstGeneration;
    alternative->sendMissionTrigger = sendMissionTrigger;
    return alternative->GenerateAvoiding(chain);
}

Object* EnemySpawner::MakeEnemyInstance() {
    // With the default fields this gives "Prefabs/Enemies/Level0/BeatGuy", so the enum names must
    // match the folder and template names.
    const std::string path = kEnemiesFolder + EnumName(generationType) + "/" + EnumName(firstGeneration);
    Prefab prefab = Prefab::Load(path);
    if (!prefab) {
        Log::Error("{}: no enemy template '{}'", object().Path(), path);
        // The caller must handle null; a request that came through GenerateNewEnemy has already
        // been counted.
        return nullptr;
    }
    const Vec3 here = object().position();
    Object* enemy = Instantiate(*prefab, here, object().rotation());
    auto* main = enemy->GetComponent<MainDamageReciever>();
    if (dontSetToRespawn && main) main->wasBornInEditor = true;

    switch (enemyStartsFrom) {
        case startAction::Run: enemy->SendMessage("makeInstantAttack", true, true); break;
        case startAction::Wait: enemy->SendMessage("makeEnemyWait", {}, true); break;
        case startAction::Idle: enemy->SendMessage("makeInstantAttack", false, true); break;
    }

    auto* agent = enemy->GetComponent<NavMeshAgent>();
    // The spawn point is written again with the agent off, so the enemy starts exactly here before
    // its agent takes over.
    if (agent) agent->SetEnabled(false);
    enemy->SetPosition(here);
    if (agent) agent->SetEnabled(true);

    if (auto* brain = enemy->GetComponent<ProtoEnemy>()) {
        brain->damageMultiplier = powerMultiplier;
        brain->generationType = generationType;
        brain->genName = firstGeneration;
        // Without a trigger on this point, whatever the template carries is left in place.
        if (sendMissionTrigger) brain->missionTrigger = sendMissionTrigger;
    }
    if (main) main->SetHealthMultiplier(healthMultiplier);
    return enemy;
}

// Neither spawns nor counts. Whether the alternative itself is seen is not asked, so
// GenerateNewEnemy may end up farther along the chain.
Object* EnemySpawner::GetSafetySpawner() {
    EnemySpawner* alternative = alternativeSpawner.Get();
    if (alternative && IsSeenByPlayer()) return &alternative->object();
    return &object();
}

bool EnemySpawner::CheckIsSpawnerActive() {
    if (enemiesSpawned < autoSpawnLimit) return true;
    // Time runs from creation or the last reopening, not from the last spawn. With limit 1 and 3
    // seconds, a request 1 second in shuts the gate for 2 more, while one at 10 seconds lets the
    // next check reopen it at once.
    if (autoSpawnTimer.Seconds() < autoSpawnTime) return false;
    autoSpawnTimer.Reset();
    enemiesSpawned = 0;
    return true;
}

}  // namespace game
