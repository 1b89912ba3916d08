#pragma once
// The controls' small level with the shipped player on a floor: input arrives
// as pushed events, the member has its real rig and clips, and the shipped
// action-point and gun templates can be placed in the scene.
#include "characters/member/AnimationController.h"
#include "engine/animation/Animation.h"
#include "engine/scene/Prefab.h"
#include "missions/actions/UniversalActionTrigger.h"
#include "missions/chain/ProtoMissionTrigger.h"
#include "tests/characters/ControlsFixture.h"

#include <filesystem>
#include <string>

namespace action_test {

class ActionTest : public controls_test::ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        namespace fs = std::filesystem;
        const fs::path& root = resourceRoot();
        for (const char* folder :
             {"Models", "Materials", "Languages", "Clips", "Shaders", "Prefabs/Characters", "Prefabs/Weapons",
              "Prefabs/Level", "Textures/Gui/Weapons", "Textures/Particles", "Sounds"}) {
            fs::path shipped = fs::absolute(fs::path("resources") / folder);
            if (!fs::exists(shipped)) continue;
            fs::create_directories((root / folder).parent_path());
            fs::create_directory_symlink(shipped, root / folder);
        }
        CopyShipped("Settings/WeaponLoadInfo.txt");
        CopyShipped("Settings/ShelterCharacterLoadInfo.txt");
        CopyShipped("Textures/Gui/WeaponButton.png");
    }

    /// The controls' "_global" (with `globalChildren` added below it), a
    /// floor, the shipped player at the origin facing +z (armed with the
    /// knife and the rivet pistol) and `extra`.
    void LoadPlayground(const std::string& extra, const std::string& globalChildren = "") {
        std::string controls = kScene;
        const std::string childrenOfGlobal = "  children:\n";
        controls.insert(controls.find(childrenOfGlobal) + childrenOfGlobal.size(), globalChildren);
        std::string scene = controls.substr(0, controls.find("- name: Player")) + R"(
- name: Floor
  layer: Level
  position: [0, -0.25, 0]
  scale: [60, 0.5, 60]
  BoxCollider: {size: [1, 1, 1]}
- name: Player
  template: Prefabs/Characters/Player
  children:
    - name: PlayerCameraHolder
      children: [{name: PlayerCamera, ControlsTestReflections: {}}]
)" + extra;
        LoadScene("Playground", scene);
        ASSERT_NE(state, nullptr);
        weapons->SpecialStart();
        weapons->AddSpecial(weapons->melee.Get(), 0);
        eng::Prefab pistol = eng::Prefab::Load("Prefabs/Weapons/RivetPistol");
        weapons->AddSpecial(world().Instantiate(*pistol), 1);
        Frames(3, kFrame);
    }

    eng::Object* Player() { return world().Find("Player"); }

    /// Holds the forward key until `until` holds or `maxFrames` pass, then lets go.
    template <class Done>
    bool WalkForwardUntil(Done until, int maxFrames = 200) {
        eng::Input::Push(eng::InputEvent::KeyDown(eng::KeyCode::W));
        bool reached = false;
        for (int i = 0; i < maxFrames && !reached; ++i) {
            Frame();
            reached = until();
        }
        eng::Input::Push(eng::InputEvent::KeyUp(eng::KeyCode::W));
        for (int i = 0; i < 20; ++i) Frame();  // the key pair eases out
        return reached;
    }
    void PressUse() {
        eng::Input::Push(eng::InputEvent::KeyDown(eng::KeyCode::E));
        Frame();
        eng::Input::Push(eng::InputEvent::KeyUp(eng::KeyCode::E));
        Frame();
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame) + 1, kFrame); }
    bool Playing(const std::string& clip) {
        auto* animation = state->aniCont ? state->aniCont->thisAnimation.Get() : nullptr;
        return animation && animation->IsPlaying(clip);
    }
};

}  // namespace action_test
