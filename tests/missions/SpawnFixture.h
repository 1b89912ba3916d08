#pragma once
// A level with a quiet controller and stand-in enemy brains for the spawn
// triggers and generators: the brains count the messages the game sends
// them, the main damage receiver on each enemy is the real one.
#include "enemies/base/ProtoEnemy.h"
#include "enemies/damage/MainDamageReciever.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "level/runtime/EnemySpawner.h"
#include "level/runtime/LevelControl.h"
#include "tests/level/LevelFixture.h"

#include <glm/geometric.hpp>

#include <string>
#include <vector>

namespace spawn_test {

/// A level controller without a team or an objective.
class SpawnLevel : public game::LevelControl {
public:
    void OnCreate() override {}
    void OnStart() override {}
};

/// Stands in for an enemy's brain: counts revivals and start messages.
class SpawnBrain : public game::ProtoEnemy {
public:
    void MainRevive() {
        ++revives;
        readyToRespawn = false;
        if (auto* main = GetComponent<game::MainDamageReciever>()) main->dead = false;
    }
    void makeInstantAttack(bool attack) { startedAttacking = attack ? 1 : 0; }
    int revives = 0;
    int startedAttacking = -1;
};

class SpawnTest : public level_test::LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        listener_ = eng::Log::AddListener([this](eng::LogLevel logLevel, std::string_view text) {
            if (logLevel == eng::LogLevel::Warning) warnings.emplace_back(text);
        });
    }
    void TearDown() override {
        eng::Log::RemoveListener(listener_);
        LevelTest::TearDown();
    }
    int WarningsMentioning(const std::string& fragment) const {
        int count = 0;
        for (const auto& w : warnings) count += w.find(fragment) != std::string::npos;
        return count;
    }

    /// Writes the enemy templates Level0/RifleGuy and Level1/CrushGuy, the
    /// scene `extra` (YAML list items) beside "_global" and loads it.
    void LoadLevel(const std::string& extra) {
        WriteResource("Prefabs/Particles/BloodOrigin.yaml", "name: BloodOrigin\n");
        for (const char* kind : {"Level0/RifleGuy", "Level1/CrushGuy"}) {
            const std::string path(kind);
            const std::string tier = path.substr(0, path.find('/')), name = path.substr(path.find('/') + 1);
            // NOLINTBEGIN(performance-inefficient-string-concatenation): two small files, built once per test
            WriteResource("Prefabs/Enemies/" + path + ".yaml",
                          "name: " + name + "\nSpawnBrain: {generationType: " + tier + ", genName: " + name +
                              "}\nMainDamageReciever: {health: 100, defaultHealth: 100}\n");
            // NOLINTEND(performance-inefficient-string-concatenation)
        }
        WriteResource("Scenes/Spawning.yaml", "- name: _global\n  SpawnLevel: {}\n" + extra);
        ASSERT_TRUE(world().LoadSceneNow("Spawning"));
        level = eng::Find("_global")->GetComponent<SpawnLevel>();
        LevelControl::enemiesWaitingForRespawn = 0;
        Frames(1);
    }

    game::EnemySpawner* Spawner(const char* name) { return eng::Find(name)->GetComponent<game::EnemySpawner>(); }

    /// The enemy dies and, as its receiver does 2 s later, joins the respawn count.
    static void Kill(eng::Object& enemy) {
        enemy.GetComponent<game::MainDamageReciever>()->dead = true;
        enemy.GetComponent<game::ProtoEnemy>()->readyToRespawn = true;
        game::LevelControl::SetToRespawnLine();
    }
    void KillAll() {
        for (auto& entry : level->enemiesOnSector)
            if (entry && !entry->GetComponent<game::MainDamageReciever>()->dead) Kill(*entry);
    }
    int Living() const {
        int count = 0;
        for (auto& entry : level->enemiesOnSector)
            if (entry && !entry->GetComponent<game::MainDamageReciever>()->dead) ++count;
        return count;
    }
    static bool At(const eng::Object& enemy, const eng::Object& place) {
        return glm::distance(enemy.position(), place.position()) < 1e-4f;
    }

    using LevelControl = game::LevelControl;
    SpawnLevel* level = nullptr;
    std::vector<std::string> warnings;

private:
    int listener_ = 0;
};

}  // namespace spawn_test
