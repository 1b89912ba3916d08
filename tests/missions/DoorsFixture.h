#pragma once
// The shipped player on the playground floor, with the door clips and sounds
// linked in, and a stand-in enemy: a root on the live-enemy layer with a
// kinematic body, which opens doors and answers "Kill" as an enemy root does.
#include "engine/audio/AudioSource.h"
#include "engine/scene/Object.h"
#include "tests/missions/ActionFixture.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

namespace doors_test {

class DoorsTest : public action_test::ActionTest {
protected:
    void SetUp() override {
        ActionTest::SetUp();
        namespace fs = std::filesystem;
        for (const char* folder :
             {"Clips", "Prefabs/Doors", "Prefabs/Pickups", "Prefabs/Hazards", "Textures/Gui/Avatars", "Textures/Kit",
              "Prefabs/Enemies", "Prefabs/Gui/ScreenElements"}) {
            fs::path shipped = fs::absolute(fs::path("resources") / folder);
            fs::path linked = resourceRoot() / folder;
            if (!fs::exists(shipped) || fs::exists(linked)) continue;
            fs::create_directories(linked.parent_path());
            fs::create_directory_symlink(shipped, linked);
        }
        CopyShipped("Settings/Weapons.txt");         // the enemies' guns
        CopyShipped("Textures/Gui/HealthIcon.png");  // a fallen member's marker
    }

    eng::Object* At(const std::string& path) { return world().Find(path); }

    /// The local yaw of an object in degrees, -180..180.
    static float Yaw(const eng::Object* o) {
        float yaw = o->localEulerAngles().y;
        return yaw > 180 ? yaw - 360 : yaw;
    }
    /// Whether the source is playing that clip as a one-shot.
    static bool PlayingOneShot(eng::AudioSource* source, const eng::AudioClipPtr& clip) {
        if (!source || !clip) return false;
        const auto& shots = source->playback().oneShots;
        return std::any_of(shots.begin(), shots.end(), [&](const auto& voice) { return voice.clip == clip; });
    }
    static int OneShots(eng::AudioSource* source) {
        return source ? static_cast<int>(source->playback().oneShots.size()) : 0;
    }
};

/// An enemy root on layer 13 that a test moves by hand.
inline constexpr const char* kStandInEnemy = R"(
- name: Enemy
  layer: EnemyRoot
  position: [20, 0, 20]
  Rigidbody: {isKinematic: true}
  BoxCollider: {center: [0, 0.9, 0], size: [0.5, 1.8, 0.5]}
)";

}  // namespace doors_test
