#pragma once
// A small baked room with the shipped gunman in it: the real templates,
// clips, sounds and weapon table, the physics, navigation and animation of
// the engine, a patrol group, a level controller that counts what it is
// paid, and a stand-in target tagged "Player" that counts the hits it takes.
#include "enemies/damage/DamageReciever.h"
#include "enemies/damage/MainDamageReciever.h"
#include "enemies/gunmen/Ubot.h"
#include "enemies/gunmen/UbotAnimation.h"
#include "enemies/gunmen/UbotWeapon.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Object.h"
#include "engine/scene/Prefab.h"
#include "engine/settings/Settings.h"
#include "level/common/DamageParams.h"
#include "level/runtime/LevelControl.h"
#include "tests/support/WorldFixture.h"

#include <string>
#include <vector>

namespace enemies_test {

/// The level controller of the room: records the pay instead of sharing it out.
class CountingLevel : public game::LevelControl {
public:
    void OnCreate() override {}
    void OnStart() override {}
    void AddGlobalExp(int expData) override { exp.push_back(expData); }
    void AddPurData(eng::Vec3 data) override { loot.push_back(data); }
    std::vector<int> exp;
    std::vector<eng::Vec3> loot;
};

/// What the gunman shoots at: counts the hits and their damage.
class Target : public eng::Component {
public:
    void GetDamage(game::DamageParams damage) {
        ++hits;
        taken += damage.damage;
    }
    int hits = 0;
    float taken = 0;
};

class GunmanTest : public testing_support::WorldTest {
protected:
    void SetUp() override;
    void TearDown() override;

    /// The room (10 x 10 m, walls on layer Level, a low wall at x = 2 from
    /// z = -1 to 1), baked, with "_global" and the patrol points at (-3, 0, -3)
    /// and (3, 0, -3).
    void LoadRoom();
    /// An enemy of that tier and kind at the place, facing +z, after its first frame.
    game::Ubot* Spawn(eng::Vec3 at, const std::string& tier = "Level0", float yaw = 0,
                      const std::string& kind = "RifleGuy");
    /// A stand-in member standing there, 2.4 m tall.
    Target* MakeTarget(eng::Vec3 at, const std::string& tag = "Player");
    /// A plain object to be a shooter or a noise.
    eng::Object* Thing(const std::string& name, eng::Vec3 at, const std::string& tag = "Untagged");
    /// Runs frames until the brain's current action is that one.
    bool RunUntilAction(game::Ubot& bot, const std::string& action, int maxFrames);
    game::DamageReciever& Part(game::Ubot& bot, const std::string& bone);
    void Hit(game::Ubot& bot, const std::string& bone, float damage, eng::Object* shooter);

    CountingLevel* level = nullptr;
};

}  // namespace enemies_test
