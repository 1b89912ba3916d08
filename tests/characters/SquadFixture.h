#pragma once
// A small level on the shipped content with a team of three: the level root
// with its controller and HUD, a floor the navigation mesh bakes from, a wall,
// the player (member 0) and the two members the level spawns beside it under
// the team AI. Tests place gunmen and walls of their own.
#include "characters/ai/CharacterAI.h"
#include "characters/member/PlayerDamageReciever.h"
#include "characters/member/PlayerStateMachine.h"
#include "characters/weapons/WeaponController.h"
#include "enemies/base/ProtoEnemy.h"
#include "engine/core/Random.h"
#include "engine/input/AxisConfig.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Time.h"
#include "engine/settings/Settings.h"
#include "level/runtime/LevelControl.h"
#include "tests/support/WorldFixture.h"

#include <unistd.h>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace squad_test {

class SquadTest : public testing_support::WorldTest {
protected:
    static constexpr float kFrame = 0.02f;

    void SetUp() override {
        WorldTest::SetUp();
        namespace fs = std::filesystem;
        root_ = fs::temp_directory_path() / ("korvath-squad-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(root_ / "Scenes");
        for (const auto& entry : fs::directory_iterator("resources"))
            if (entry.path().filename() != "Scenes")
                fs::create_directory_symlink(fs::absolute(entry.path()), root_ / entry.path().filename());
        eng::Resources::SetRoot(root_);
        eng::Settings::OpenInMemory();
        eng::Settings::SetString("TeamData", "0:1:2");
        // Both crew members carry the scrap gun beside the sidearm (character 2
        // has a gun list of its own).
        eng::Settings::SetString("CharacterInfoId2", "0:0:1:1:1:1:0:0:0:-1:30:100:40:10:0:0:0:0:0");
        std::ifstream axes("resources/Settings/InputAxes.yaml");
        std::stringstream axesText;
        axesText << axes.rdbuf();
        eng::Input::ConfigureAxes(eng::ReadAxisConfig(axesText.str(), "Settings/InputAxes.yaml"));
        eng::Random::Seed(7);
    }
    void TearDown() override {
        eng::Settings::Close();
        eng::Input::Reset();
        WorldTest::TearDown();
        std::filesystem::remove_all(root_);
    }

    /// The level with whatever `extra` adds at the scene's root, run for a few
    /// frames so the team stands and the bots have started.
    bool LoadSquad(const std::string& extra = "") {
        std::string text = R"(
- name: _global
  template: Prefabs/Global
- name: _SceneParameters
  SceneParams: {sectorModules: [/Sector0], levelPatrolPoints: /PatrolPoints, levelIsShelter: false}
- name: Sector0
  children:
    - name: Floor
      layer: Level
      position: [0, -0.25, 0]
      scale: [80, 0.5, 80]
      BoxCollider: {size: [1, 1, 1]}
- name: PatrolPoints
  children:
    - name: "0"
      children:
        - name: Ring
          children:
            - {name: Point 1, position: [-10, 0, 20]}
            - {name: Point 2, position: [10, 0, 20]}
- name: Player
  template: Prefabs/Characters/Player
)" + extra;
        std::ofstream(root_ / "Scenes" / "Squad.yaml") << text;
        if (!world().LoadSceneNow("Squad")) return false;
        Frames(5, kFrame);
        return Level() && Level()->characterTeam.size() == 3;
    }

    game::LevelControl* Level() {
        eng::Object* global = world().Find("_global");
        return global ? global->GetComponent<game::LevelControl>() : nullptr;
    }
    eng::Object* Member(int slot) { return Level()->characterTeam[slot].Get(); }
    template <class T>
    T* Of(int slot) {
        return Member(slot)->GetComponent<T>();
    }
    game::CharacterAI* Ai(int slot) { return Of<game::CharacterAI>(slot); }

    /// A gunman of the first tier; `still` switches its brain off, so it
    /// stands as a target.
    eng::Object* PlaceGunman(eng::Vec3 at, bool still) {
        eng::Prefab gunman = eng::Prefab::Load("Prefabs/Enemies/Level0/RifleGuy");
        eng::Object* enemy = world().Instantiate(*gunman, at, eng::math::kIdentityRotation);
        if (still) enemy->GetComponent<game::ProtoEnemy>()->SetEnabled(false);
        return enemy;
    }

    /// Stands a member under the AI at a place, facing along +z, and keeps the
    /// other bot out of the way.
    game::CharacterAI* StandBot(int slot, eng::Vec3 at) {
        game::CharacterAI* ai = Ai(slot);
        ai->navAgent->Warp(at);
        Member(slot)->SetRotation(eng::math::kIdentityRotation);
        int other = slot == 1 ? 2 : 1;
        Ai(other)->SetEnabled(false);
        Ai(other)->navAgent->Warp(eng::Vec3(-30, 0, -30));
        Frames(1, kFrame);
        Member(slot)->SetRotation(eng::math::kIdentityRotation);
        return ai;
    }

    void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds / kFrame)), kFrame); }

private:
    std::filesystem::path root_;
};

/// The same level, with the pushed input events taken in at the start of
/// each frame as the game loop does, for tests that drive the player by keys,
/// mouse or pad.
class SquadInputTest : public SquadTest {
protected:
    void SetUp() override {
        SquadTest::SetUp();
        inputHook_ = world().AddHook(eng::Phase::Input, [] { eng::Input::BeginFrame(eng::Time::unscaledDelta); });
    }
    void TearDown() override {
        world().RemoveHook(inputHook_);
        SquadTest::TearDown();
    }

private:
    int inputHook_ = 0;
};

}  // namespace squad_test
