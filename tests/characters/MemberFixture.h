#pragma once
// A world whose resource folder holds the shipped models, templates, materials,
// tables and texts beside the test's own scenes, with an empty in-memory save:
// scenario tests of the team members on the real rig, clips and physics.
#include "characters/member/MotorMotionInput.h"
#include "characters/member/PlayerStateMachine.h"
#include "characters/weapons/ProtoWeapon.h"
#include "characters/weapons/WeaponController.h"
#include "engine/core/Random.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Time.h"
#include "engine/settings/Settings.h"
#include "tests/support/WorldFixture.h"

#include <unistd.h>
#include <filesystem>
#include <string>

namespace member_test {

class MemberTest : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        namespace fs = std::filesystem;
        root_ = fs::temp_directory_path() / ("korvath-members-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(root_ / "Scenes");
        for (const char* folder :
             {"Models", "Prefabs", "Materials", "Shaders", "Textures", "Settings", "Languages", "Clips", "Sounds"})
            if (fs::exists(fs::path("resources") / folder))
                fs::create_directory_symlink(fs::absolute(fs::path("resources") / folder), root_ / folder);
        eng::Resources::SetRoot(root_);
        eng::Settings::OpenInMemory();
        eng::Random::Seed(5);
    }
    void TearDown() override {
        eng::Settings::Close();
        WorldTest::TearDown();
        std::filesystem::remove_all(root_);
    }

    /// A scene with the motion input (and whatever `global` adds) on "_global",
    /// the player on a floor and whatever `extra` adds.
    bool LoadRange(const std::string& extra = "", const std::string& global = "") {
        std::string text = R"(
- name: _global
  MotorMotionInput: {cameraPosition: [0.3, 1.5, 0]}
)" + global + R"(
- name: Floor
  layer: Level
  position: [0, -0.25, 0]
  scale: [60, 0.5, 60]
  BoxCollider: {size: [1, 1, 1]}
- name: Player
  template: Prefabs/Characters/Player
)" + extra;
        std::ofstream(root_ / "Scenes" / "Range.yaml") << text;
        return world().LoadSceneNow("Range");
    }

    eng::Object* Player() { return eng::World::Get().Find("Player"); }
    game::PlayerStateMachine* Machine() { return Player()->GetComponent<game::PlayerStateMachine>(); }
    game::MotorMotionInput* Motion() {
        return eng::World::Get().Find("_global")->GetComponent<game::MotorMotionInput>();
    }

    /// Arms a member as the team loader does: pools, knife in slot 0, the
    /// rivet pistol in slot 1 (selected).
    game::WeaponController* Arm(eng::Object* member, int pistolRounds) {
        auto* weapons = member->GetComponent<game::WeaponController>();
        weapons->mm42 = pistolRounds;
        weapons->SpecialStart();
        weapons->AddSpecial(weapons->melee.Get(), 0);
        eng::Prefab pistol = eng::Prefab::Load("Prefabs/Weapons/RivetPistol");
        weapons->AddSpecial(eng::World::Get().Instantiate(*pistol), 1);
        return weapons;
    }
    game::ProtoWeapon* Gun(eng::Object* member) {
        return member->GetComponent<game::WeaponController>()->currentWeaponScript.Get();
    }

private:
    std::filesystem::path root_;
};

}  // namespace member_test
