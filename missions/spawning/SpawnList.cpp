/*
 * Implements the spawn list shared by the wave generators, which own the state and lend it through
 * a cursor. PlaceFirstGeneration clears the sector and fills it from the spawners.
 * PlaceNewEnemyFromList then takes one line per call and revives a waiting enemy of that template,
 * or asks the generator's callback for a new one, which in turn uses InstantiateListed. The
 * remaining functions answer small questions and send messages for doors, locks and camera.
 */
#include "missions/spawning/SpawnList.h"

#include "enemies/base/ProtoEnemy.h"
#include "enemies/damage/MainDamageReciever.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"
#include "level/runtime/EnemySpawner.h"
#include "level/runtime/LevelControl.h"
#include "missions/doors/DoorLocker.h"

namespace game::spawn_list {

namespace {

ProtoEnemy* BrainOf(const Ref<Object>& enemy) { return enemy ? enemy->GetComponent<ProtoEnemy>() : nullptr; }

Object* SpawnerObject(const SpawnListCursor& cursor) {
    const int id = cursor.randomSpawner;
    // Null covers a bad index as well as an empty entry, so callers need a single test.
    if (id < 0 || id >= static_cast<int>(cursor.spawners.size()) || !cursor.spawners[id]) return nullptr;
    return &cursor.spawners[id]->object();
}

}  // namespace

std::vector<std::string> Lines(const std::string& text) { return text::Split(text, '\n'); }

Prefab ListedTemplate(const std::string& type) { return Prefab::Load(EnemySpawner::kEnemiesFolder + type); }

// Goes round the spawners: with three of them the index runs 0, 1, 2, 0. With none it stays at 0,
// which SpawnerObject then rejects.
void NextSpawnerId(SpawnListCursor cursor) {
    ++cursor.lastSpawnerId;
    if (cursor.lastSpawnerId >= static_cast<int>(cursor.spawners.size())) cursor.lastSpawnerId = 0;
}

void PlaceNewEnemyFromList(SpawnListCursor cursor, const std::function<Object*(const std::string&)>& generate) {
    // The waiting count, the line and the spawner all advance before anything can fail, so a line
    // that cannot be placed is used up and not tried again.
    LevelControl::enemiesWaitingForRespawn = LevelControl::enemiesWaitingForRespawn.get() - 1;
    const int line = cursor.nextSpawnId++;
    cursor.spawnPathCode =
        line >= 0 && line < static_cast<int>(cursor.spawnList.size()) ? cursor.spawnList[line] : std::string();
    // The enemy takes the spawner that was next in turn, and the turn moves on afterwards: with
    // lastSpawnerId 2 of three, it appears at 2 and the next one at 0. GenerateNewEnemy relies on
    // randomSpawner being set by now.
    cursor.randomSpawner = cursor.lastSpawnerId;
    NextSpawnerId(cursor);

    LevelControl* level = cursor.levelControl;
    if (!level) {
        Log::Error("a spawn list was placed without a level controller on \"_global\"");
        return;
    }
    Object* spawner = SpawnerObject(cursor);
    Ref<Object>* lastFree = nullptr;
    for (auto& entry : level->enemiesOnSector) {
        ProtoEnemy* brain = BrainOf(entry);
        if (!brain || !brain->readyToRespawn) continue;
        lastFree = &entry;
        // Only an enemy of the same template can be revived for this line. Others that are ready
        // are merely remembered, and the last of them gives up its slot below.
        if (brain->TemplateName() != cursor.spawnPathCode) continue;
        if (spawner) entry->SetPositionAndRotation(spawner->position(), spawner->rotation());
        entry->SendMessage("MainRevive", {}, true);
        return;
    }

    Object* made = generate(cursor.spawnPathCode);
    if (!made) return;  // the pool entry stays as it was
    if (auto* main = made->GetComponent<MainDamageReciever>()) main->levelControl = level;
    // Taking over a slot keeps the pool from growing: with four entries, one of them ready but of
    // another template, the old object is destroyed and there are still four. Only when none is
    // ready is a fifth added.
    if (lastFree) {
        World::Get().Destroy(lastFree->Get());
        *lastFree = Ref<Object>(made);
    } else {
        level->enemiesOnSector.emplace_back(made);
    }
}

Object* InstantiateListed(SpawnListCursor cursor, const std::string& type) {
    Log::Warning("{}", kGenerateWarning);
    Prefab prefab = ListedTemplate(type);
    if (!prefab) {
        Log::Warning("{} ('{}{}')", kMissingWarning, EnemySpawner::kEnemiesFolder, type);
        return nullptr;
    }
    Object* spawner = SpawnerObject(cursor);
    if (!spawner) {
        Log::Error("spawn list line '{}' has no spawner {} to appear at", type, cursor.randomSpawner);
        return nullptr;
    }
    Object* enemy = Instantiate(*prefab, spawner->position(), spawner->rotation());
    auto* agent = enemy->GetComponent<NavMeshAgent>();
    // The agent is off while the position is written, so it takes no part in the move and resumes
    // at the spawner.
    if (agent) agent->SetEnabled(false);
    enemy->SetPosition(spawner->position());
    if (agent) agent->SetEnabled(true);
    return enemy;
}

void PlaceFirstGeneration(SpawnListCursor cursor, const Object& generator) {
    // Reset first, so that enemies counted as waiting before this generation do not draw lines
    // from the list.
    LevelControl::enemiesWaitingForRespawn = 0;
    LevelControl* level = cursor.levelControl;
    if (!level) {
        Log::Error("{}: no level controller on \"_global\"", generator.Path());
        return;
    }
    // Clearing has to precede placing, or the new generation would be removed with the old one.
    level->DestroyAllEnemies();
    if (!cursor.spawners.empty()) level->ManualPlaceEnemies(cursor.spawners);
}

bool AllEnemiesAreDead(const LevelControl* level) {
    // Without a level there is nothing to wait for, so a generator can still reach its end.
    if (!level) return true;
    for (const auto& entry : level->enemiesOnSector) {
        if (!entry) continue;
        auto* main = entry->GetComponent<MainDamageReciever>();
        // Empty entries and objects without a damage receiver do not count as living, so they
        // cannot hold a fight open.
        if (main && !main->dead) return false;
    }
    return true;
}

void TurnAllLocks(const Object* doorLocks, bool val) {
    if (!doorLocks) return;
    // Only direct children are searched; a DoorLocker deeper in the tree is not reached.
    for (const auto& child : doorLocks->children())
        if (auto* locker = child->GetComponent<DoorLocker>()) locker->SearchAndLock(val);
}

bool IsMember(const Collider* other) { return other && other->object().layer == Layers::kMember; }

bool ShowsCamera(const Object* target, cameraShowEvents show, bool atStart) {
    if (!target) return false;
    if (show == cameraShowEvents::StartAndEnd) return true;
    // EndOnly therefore gives false at the start and true at the end.
    return show == (atStart ? cameraShowEvents::StartOnly : cameraShowEvents::EndOnly);
}

void SendToDoors(const std::vector<Ref<Object>>& doors, const char* message) {
    for (const auto& door : doors)
        if (door) door->SendMessage(message, {}, true);
}

LevelControl* FindLevelControl() {
    Object* global = Find("_global");
    return global ? global->GetComponent<LevelControl>() : nullptr;
}

}  // namespace game::spawn_list
