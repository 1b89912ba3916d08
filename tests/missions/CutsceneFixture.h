#pragma once
// The action playground with what cutscenes drive: the black fade overlay
// under "_global", the level controller's registry filled from the scene
// (player, its state machine and camera, the GUI, the HUD root) and a
// counting chain link.
#include "engine/ui/LegacyScreen.h"
#include "level/runtime/LevelControl.h"
#include "tests/missions/ActionFixture.h"
#include "tests/missions/MissionStandIns.h"

#include <filesystem>
#include <string>

namespace cutscene_test {

class CutsceneTest : public action_test::ActionTest {
protected:
    void SetUp() override {
        ActionTest::SetUp();
        namespace fs = std::filesystem;
        for (const char* folder : {"Prefabs/Particles", "Videos"})
            fs::create_directory_symlink(fs::absolute(fs::path("resources") / folder), resourceRoot() / folder);
    }

    /// The playground (see ActionTest) with the overlay, the counting link
    /// "Link" and `extra`.
    void LoadCutsceneLevel(const std::string& extra) {
        LoadPlayground("- name: Link\n  CountingLink: {}\n" + extra,
                       "    - name: BlackScreen\n      ScreenTexture: {color: [0, 0, 0, 0]}\n");
        world().Find("_global")->GetComponent<game::LevelControl>()->AssignPlayer();
        link = world().Find("Link")->GetComponent<game::CountingLink>();
    }

    float Overlay() { return world().Find("/_global/BlackScreen")->GetComponent<eng::ScreenTexture>()->color.a; }
    bool HudShown() { return world().Find("/_global/GuiCanvas")->activeSelf(); }

    game::CountingLink* link = nullptr;
};

}  // namespace cutscene_test
