/*
 * Refills a sector when the controlled member walks through in the right direction. OnTriggerEnter
 * filters the entry by mode, member, time and facing, while MakeAction skips these tests; both end
 * in GenerateByLevelControl. That method restarts the pause, clears the sector and hands the
 * spawners that are ready to the level controller.
 */
#include "missions/spawning/DirectionalSpawnTrigger.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Reflection.h"
#include "level/runtime/EnemySpawner.h"
#include "level/runtime/LevelControl.h"
#include "missions/spawning/SpawnList.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>

namespace game {

COMPONENT(DirectionalSpawnTrigger, ProtoMissionTrigger) {
    FIELD(lastGenerationAction);
    FIELD(spawners);
    FIELD(spawnerGroup);
    FIELD(dir);
    FIELD(spawnTimeLimit);
    FIELD(activateMissionTrigger);
}

void DirectionalSpawnTrigger::OnStart() {
    // A child without an EnemySpawner leaves an empty entry, which the generation loop passes
    // over.
    if (spawners.empty() && spawnerGroup)
        for (const auto& child : spawnerGroup->children()) spawners.emplace_back(child->GetComponent<EnemySpawner>());
    if (dir) dir->SetActive(false);
    spawnTimer.Reset();
    levelControl = spawn_list::FindLevelControl();
}

void DirectionalSpawnTrigger::OnTriggerEnter(Collider* other) {
    LevelControl* level = levelControl.Get();
    if (!other || !level || level->objectiveMode) return;
    Object& entering = other->object();
    if (entering.layer != Layers::kMember) return;
    const auto& team = level->characterTeam;
    const int controlled = level->currentCharacterId;
    if (controlled < 0 || controlled >= static_cast<int>(team.size()) || team[controlled].Get() != &entering) return;
    // Until the first generation the limit is the field's own value; after it the limit is
    // kRegenerationPause.
    if (spawnTimer.Seconds() < spawnTimeLimit) return;
    if (!PassesAlong(entering)) return;
    GenerateByLevelControl();
}

bool DirectionalSpawnTrigger::PassesAlong(const Object& member) const {
    if (!dir) return true;
    const float cosine = glm::dot(glm::normalize(dir->forward()), glm::normalize(member.forward()));
    // Facing 60 degrees off gives a cosine of 0.5 and passes; 120 degrees off gives -0.5 and
    // fails. The clamp matters because rounding can push the cosine just past 1, where acos
    // returns NaN and a straight walk through would be refused.
    return glm::degrees(std::acos(std::clamp(cosine, -1.0f, 1.0f))) < kMaxAngle;
}

void DirectionalSpawnTrigger::MakeAction() { GenerateByLevelControl(); }

void DirectionalSpawnTrigger::GenerateByLevelControl() {
    if (!levelControl) levelControl = spawn_list::FindLevelControl();
    LevelControl* level = levelControl.Get();
    if (!level) {
        Log::Error("{}: no level controller on \"_global\" to place enemies through", object().Path());
        return;
    }
    spawnTimeLimit = kRegenerationPause;
    spawnTimer.Reset();
    // The sector is cleared before placing, so the new enemies are not caught by it. This happens
    // even when no spawner turns out to be ready.
    if (lastGenerationAction == generateType::keep)
        level->DestroyAllInactiveEnemies();
    else
        level->DestroyAllEnemies();

    // Each spawner is asked once: the question can reset its own gate.
    std::vector<Ref<EnemySpawner>> active;
    for (const auto& spawner : spawners)
        if (spawner && spawner->CheckIsSpawnerActive()) active.push_back(spawner);
    if (active.empty()) return;
    // Equal sizes mean that every entry passed, so the full list serves; an empty or closed entry
    // makes the filtered one shorter.
    level->ManualPlaceEnemies(active.size() == spawners.size() ? spawners : active);
}

}  // namespace game
