// The enemy pool. Entries whose enemy was destroyed by other means (an enemy
// trigger, a boss end) are skipped by every walk.
#include "enemies/base/ProtoEnemy.h"
#include "enemies/damage/MainDamageReciever.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/World.h"
#include "level/runtime/EnemySpawner.h"
#include "level/runtime/LevelControl.h"

namespace game {

namespace {

// Null stands both for an entry whose enemy is gone and for an object without a ProtoEnemy.
ProtoEnemy* BrainOf(const Ref<Object>& enemy) { return enemy ? enemy->GetComponent<ProtoEnemy>() : nullptr; }

bool WaitsForReuse(const Ref<Object>& enemy) {
    ProtoEnemy* brain = BrainOf(enemy);
    return brain && brain->readyToRespawn;
}

/// Moves a pooled enemy onto the spawner and brings it back; its agent stays
/// off until the revive turns it on.
void PlaceAndRevive(Object& enemy, const Object& spawner) {
    if (auto* agent = enemy.GetComponent<NavMeshAgent>()) agent->SetEnabled(false);
    enemy.SetPositionAndRotation(spawner.position(), spawner.rotation());
    enemy.SendMessage("MainRevive", {}, true);
}

}  // namespace

Object* LevelControl::GenerateEnemyAtRuntime(EnemySpawner* spawner) { return GenerateEnemyAtRuntime(spawner, Vec2(1)); }

Object* LevelControl::GenerateEnemyAtRuntime(EnemySpawner* spawner, Vec2 mult) {
    if (!spawner) {
        Log::Error("{}: an enemy was asked of a missing spawner", object().Path());
        return nullptr;
    }
    // Only an enemy that was really made reaches the pool; a missing spawner or a failed creation
    // returns null and leaves the pool unchanged.
    Object* enemy = spawner->GenerateNewEnemy();
    if (!enemy) return nullptr;
    enemy->SendMessage("ApplyMultiplyers", Value::Record(mult), false);
    if (auto* main = enemy->GetComponent<MainDamageReciever>()) main->levelControl = this;
    enemiesOnSector.emplace_back(enemy);
    return enemy;
}

// The result has one entry per spawner at the same index, null where nothing could be placed. With
// three spawners and a pool of living A, dead B and living C, the order of placing is B, A, C.
std::vector<Ref<ProtoEnemy>> LevelControl::ManualPlaceEnemies(const std::vector<Ref<EnemySpawner>>& spawners) {
    std::vector<Ref<ProtoEnemy>> result;
    const size_t wanted = spawners.size();
    if (wanted == 0) return result;

    bool anyPooled = false;
    // Counts live references and not entries: a list holding nothing but destroyed enemies is
    // treated as empty and cleared.
    for (const auto& enemy : enemiesOnSector) anyPooled = anyPooled || enemy;
    if (!anyPooled) {
        enemiesOnSector.clear();
        for (const auto& spawner : spawners)
            result.emplace_back(BrainOf(Ref<Object>(GenerateEnemyAtRuntime(spawner.Get()))));
        return result;
    }

    std::vector<Ref<Object>> placing;
    std::vector<Ref<Object>> living;
    for (const auto& enemy : enemiesOnSector) {
        // Stops as soon as enough dead enemies are found; those further on stay in the pool and in
        // the waiting count.
        if (placing.size() == wanted) break;
        if (!enemy) continue;
        if (WaitsForReuse(enemy)) {
            placing.push_back(enemy);
            // Balances the increment made by SetToRespawnLine, as this enemy no longer waits.
            enemiesWaitingForRespawn = enemiesWaitingForRespawn.get() - 1;
        } else {
            living.push_back(enemy);
        }
    }
    for (size_t i = 0; i < living.size() && placing.size() < wanted; ++i) placing.push_back(living[i]);
    // The missing enemies are all made at the first spawner and then moved to their own by the
    // loop below. The break on a failed creation keeps this loop from running forever.
    while (placing.size() < wanted) {
        Object* made = GenerateEnemyAtRuntime(spawners[0].Get());
        if (!made) break;
        placing.emplace_back(made);
    }

    result.resize(wanted);
    for (size_t i = 0; i < wanted && i < placing.size(); ++i) {
        // A skipped pair keeps its null from the resize, so later entries still line up with their
        // spawners.
        if (!spawners[i] || !placing[i]) continue;
        PlaceAndRevive(*placing[i], spawners[i]->object());
        result[i] = BrainOf(placing[i]);
    }
    return result;
}

void LevelControl::DestroyAllEnemies() {
    for (auto& enemy : enemiesOnSector)
        if (enemy) World::Get().Destroy(enemy.Get());
    enemiesOnSector.clear();
}

void LevelControl::DestroyAllInactiveEnemies() {
    for (auto& enemy : enemiesOnSector) {
        ProtoEnemy* brain = BrainOf(enemy);
        if (!enemy) continue;
        if (!brain || brain->readyToRespawn || brain->CheckForAvailableToRespawn())
            World::Get().Destroy(enemy.Get());
        else
            brain->KillAndDestroy();
    }
    // Enemies sent off with KillAndDestroy may still exist for a while, but once forgotten here
    // they cannot be picked for placing.
    enemiesOnSector.clear();
}

void LevelControl::CleanEnemyArray() {
    // The enemies stay in the world under the module; after the clear, later placing and
    // destroying through the pool no longer reaches them.
    for (auto& enemy : enemiesOnSector)
        if (enemy) enemy->SetParent(currentSectorModule.Get(), true);
    enemiesOnSector.clear();
}

void LevelControl::GenerateEnemiesForArena(const std::vector<Ref<EnemySpawner>>& spawners, Vec2 mult) {
    bool anyPooled = false;
    for (const auto& enemy : enemiesOnSector) anyPooled = anyPooled || enemy;
    if (!anyPooled) {
        for (const auto& spawner : spawners) GenerateEnemyAtRuntime(spawner.Get(), mult);
        return;
    }
    // ManualPlaceEnemies takes no multipliers and makes its new enemies with (1, 1), so the
    // arena's values are sent afterwards to reused and new ones alike.
    for (const auto& brain : ManualPlaceEnemies(spawners))
        if (brain) brain->object().SendMessage("ApplyMultiplyers", Value::Record(mult), false);
}

void LevelControl::SetToRespawnLine() { enemiesWaitingForRespawn = enemiesWaitingForRespawn.get() + 1; }

}  // namespace game
