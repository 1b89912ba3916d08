// The arena: waves started from their files, rewards paid into the wallet,
// tiers that wrap the files and raise the spawners' multipliers, the unlock
// pause, the ammunition refill and the arena pickup.
#include "characters/weapons/WeaponController.h"
#include "engine/core/Random.h"
#include "engine/graphics/Mesh.h"
#include "engine/physics/Collider.h"
#include "engine/settings/Settings.h"
#include "level/progress/UpgradeInfo.h"

#include <map>
#include "level/progress/CharInfo.h"
#include "level/progress/Purchase.h"
#include "missions/arena/ArenaAmmoPickUp.h"
#include "missions/arena/VantarsWaveController.h"
#include "missions/pickups/AmmoPickAction.h"
#include "missions/spawning/ArenaStatus.h"
#include "missions/spawning/AssaultWaveGenerator.h"
#include "tests/missions/MissionStandIns.h"
#include "tests/missions/SpawnFixture.h"
#include "tests/model/TinyGltf.h"

using namespace eng;
using namespace game;
using namespace spawn_test;

namespace {

// Drives the arena's wave loop by hand and checks what it passes on. SetUp writes the wave tables
// and a small scene in which the wave controller is wired to a generator, two spawners, an
// ammunition station and a counting link. A wave test calls MakeAction as the end of a wave, runs
// frames past the pause, then reads the generator's spawnListFile and the spawners' multipliers.
// The arena schedules its next wave ahead of time, so a test that sets the counters itself must
// cancel pending calls first.
constexpr int kWaveFiles = 10;

class ArenaTest : public SpawnTest {
protected:
    // The tables are written before LoadLevel because the scene names them in waveFiles. The
    // component pointers are fetched after it, since they belong to the loaded scene.
    void SetUp() override {
        SpawnTest::SetUp();
        WriteTeamTables();
        std::string files;
        for (int i = 0; i < kWaveFiles; ++i) {
            WriteTable("Settings/Arena/Wave" + std::to_string(i), "Level0/RifleGuy");
            // Builds a YAML list body such as "Settings/Arena/Wave0, Settings/Arena/Wave1"; the
            // first entry gets no separator.
            files += (i ? ", " : "") + std::string("Settings/Arena/Wave") + std::to_string(i);
        }
        LoadLevel(R"(- {name: S0, EnemySpawner: {firstGeneration: RifleGuy}}
- {name: S1, position: [6, 0, 0], EnemySpawner: {firstGeneration: RifleGuy}}
- name: Unlock
  CountingLink: {}
- name: Arena
  VantarsWaveController: {ambushGen: /Generator, unlockCharAction: /Unlock, ammoBox: /Station, waveFiles: [)" +
                  files + R"(]}
- name: Station
  AmmoPickAction: {uniAction: /Station/Point}
  children: [{name: Point}]
- name: Generator
  AssaultWaveGenerator: {spawners: [/S0, /S1], activateMissionTrigger: /Arena, reviveAfterAmbush: false}
- name: Member
  layer: Member
  WeaponController: {}
- name: Pickup
  tag: Ammo
  layer: Items
  BoxCollider: {isTrigger: true}
  MeshRenderer: {}
  ArenaAmmoPickUp: {}
  children:
  - {name: ObjectiveLight}
)");
        arena = Find("Arena")->GetComponent<VantarsWaveController>();
        generator = Find("Generator")->GetComponent<AssaultWaveGenerator>();
        unlock = Find("Unlock")->GetComponent<CountingLink>();
        weapons = Find("Member")->GetComponent<WeaponController>();
        LevelControl::staticTeam = std::vector<Ref<Object>>{Ref<Object>(Find("Member"))};
        // The waves here are ended by hand; the generator's own ends stay quiet.
        generator->activateMissionTrigger = nullptr;
    }

    /// Index of the wave file the generator was last handed.
    int FileRunning() const {
        // Compares the generator's file with the arena's list entry by entry. The result is -1
        // when nothing matches, as before the first wave, when spawnListFile is still null.
        for (int i = 0; i < kWaveFiles; ++i)
            if (generator->spawnListFile == arena->waveFiles[i]) return i;
        return -1;
    }

    VantarsWaveController* arena = nullptr;
    AssaultWaveGenerator* generator = nullptr;
    CountingLink* unlock = nullptr;
    WeaponController* weapons = nullptr;
};

TEST_F(ArenaTest, WavesWrapTheirFilesWithRisingTiersAndPay) {
    // The 3 s pause ends between frame 145 and frame 155, so the file must be unset at the first
    // and set at the second. Later waves use the same wait of 155 frames.
    Frames(145);
    EXPECT_EQ(generator->spawnListFile, nullptr);
    Frames(10);  // 3 s after the start: wave 1 runs file 0
    EXPECT_EQ(FileRunning(), 0);

    const int walletBefore = Purchase::GetPrem();
    struct Expect {
        int file;
        float mult;
    };
    // Waves 2 to 13: files 1 to 9, then 8, 9 at multiplier 3, then 8 at 6.
    std::vector<Expect> expected;
    for (int f = 1; f < kWaveFiles; ++f) expected.push_back({f, 1});
    // After file 9 the list does not restart at 0 but goes back to 8. Each wrap raises the tier:
    // waves 11 and 12 run files 8 and 9 at multiplier 3, and wave 13 wraps again to file 8 at 6,
    // which leaves tier at 2.
    for (Expect e : {Expect{8, 3}, Expect{9, 3}, Expect{8, 6}}) expected.push_back(e);
    int paid = 0;
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "wave " << i + 2);
        // Stands in for the call the generator would make at the end of a wave; SetUp cleared its
        // link to the arena.
        arena->MakeAction();
        // The reward grows by 100 a wave: 50 for the first, 150 for the second, 1150 for the
        // twelfth, 7200 in total.
        paid += 50 + 100 * static_cast<int>(i);
        Purchase::ForceInit();
        EXPECT_EQ(Purchase::GetPrem(), walletBefore + paid);
        Frames(155);
        EXPECT_EQ(FileRunning(), expected[i].file);
        // One field is read on each spawner, so a multiplier that reached only one of the two
        // would be noticed.
        EXPECT_FLOAT_EQ(Spawner("S1")->healthMultiplier, expected[i].mult);
        EXPECT_FLOAT_EQ(Spawner("S0")->powerMultiplier, expected[i].mult);
    }
    EXPECT_EQ(arena->tier, 2);
    // Twelve calls to MakeAction give 12: the counter holds waves finished, while the wave now
    // running is the thirteenth.
    EXPECT_EQ(arena->overallWave, 12);
    EXPECT_EQ(unlock->calls, 0);
}

TEST_F(ArenaTest, TheUnlockWaveAddsItsPauseOnlyWhileTheCharacterIsLocked) {
    arena->CancelCalls();  // the scene's own first wave
    // The locked pass has to come first, because OpenCharacter changes state that the second pass
    // relies on.
    for (bool opened : {false, true}) {
        SCOPED_TRACE(opened ? "character 3 open" : "character 3 locked");
        if (opened) CharInfo::OpenCharacter(3);
        arena->overallWave = 19;
        arena->wave = 0;
        // Cleared so that a non-null file later can only mean that a new wave was started in this
        // pass.
        generator->spawnListFile = nullptr;
        unlock->calls = 0;
        arena->MakeAction();  // wave 20 is over
        // This covers the normal pause only. With the character open the next wave has started by
        // now; with it locked the unlock link has been called once and the wave is still held
        // back.
        Frames(155);
        EXPECT_EQ(unlock->calls, opened ? 0 : 1);
        EXPECT_EQ(generator->spawnListFile != nullptr, opened);
        // 455 frames after the wave's end, the longer pause is over too, so both passes must have
        // a file.
        Frames(300);
        EXPECT_NE(generator->spawnListFile, nullptr);
        // Calls left over from the locked pass would otherwise fire during the next one and
        // disturb its counts.
        arena->CancelCalls();
        generator->CancelCalls();
    }
}

TEST_F(ArenaTest, AWaveEndRefillsTheTeamFromItsAmmunitionUpgrade) {
    weapons->mm42 = 1;
    weapons->shells = 0;
    weapons->bullets = 2;
    weapons->subGrenades = 0;
    arena->RestoreAmmo();
    const TeamAmmo ammo = UpgradeInfo::GetTeamAmmo();
    EXPECT_EQ(weapons->mm42, ammo.pistolAmmo);
    EXPECT_EQ(weapons->bullets, ammo.smgAmmo);
    EXPECT_EQ(weapons->shells, ammo.shotgunAmmo);
    EXPECT_EQ(weapons->subGrenades, ammo.launcherAmmo);
    // A fixed figure shows that a real upgrade level was read; the comparisons above would also
    // hold if both sides were wrong in the same way.
    EXPECT_EQ(ammo.pistolAmmo, 30);

    // A station used during the wave is usable again as soon as the wave ends.
    auto* station = Find("Station")->GetComponent<AmmoPickAction>();
    station->MakeAction();
    ASSERT_FALSE(Find("Station/Point")->activeSelf());
    // The arena reaches the station through its ammoBox link. No frame runs before the checks, so
    // the station must be restored within this call.
    arena->PrepareNextWave();
    EXPECT_TRUE(Find("Station/Point")->activeSelf());
    EXPECT_FALSE(station->checkTimer);
}

TEST_F(ArenaTest, ArenaPickupHidesShowsAndGivesARandomAmount) {
    auto* pickup = Find("Pickup")->GetComponent<ArenaAmmoPickUp>();
    EXPECT_GE(pickup->spawnTime, 40);
    EXPECT_LE(pickup->spawnTime, 180);
    EXPECT_FALSE(pickup->spot->activeSelf());
    EXPECT_FALSE(pickup->thisCollider->enabled());
    const float hidden = pickup->spawnTime;
    // Steps of 0.1 s bracket the hidden time. For 72.5 s this runs 725 - 2 = 723 frames, or 72.3
    // s, and the pickup is still hidden; three more reach 72.6 s and it shows.
    Frames(static_cast<int>(hidden * 10) - 2, 0.1f);
    EXPECT_TRUE(pickup->checkForRespawn);
    Frames(3, 0.1f);
    EXPECT_FALSE(pickup->checkForRespawn);
    EXPECT_TRUE(pickup->spot->activeSelf());
    EXPECT_TRUE(pickup->thisCollider->enabled());

    struct Case {
        ammoTypes kind;
        // A pointer to member lets one loop body read whichever pool the row names. Both bounds
        // are inclusive.
        int WeaponController::*pool;
        int least, most;
    };
    // The subGrenade row expects no rounds at all, yet the pickup must still hide and start
    // waiting as it does for the other kinds.
    for (const Case& c : {Case{ammoTypes::pistol, &WeaponController::mm42, 10, 29},
                          Case{ammoTypes::rifle, &WeaponController::bullets, 8, 24},
                          Case{ammoTypes::shotgun, &WeaponController::shells, 25, 54},
                          Case{ammoTypes::subGrenade, &WeaponController::subGrenades, 0, 0}}) {
        SCOPED_TRACE(EnumName(c.kind));
        const int before = weapons->*c.pool;
        pickup->ammoType = c.kind;
        // Called directly, without contact, so the later rows work although the first one has
        // already switched the collider off.
        pickup->PickAmmo(Find("Member"));
        EXPECT_GE(weapons->*c.pool - before, c.least);
        EXPECT_LE(weapons->*c.pool - before, c.most);
        EXPECT_TRUE(pickup->checkForRespawn);
        EXPECT_FALSE(pickup->thisCollider->enabled());
        EXPECT_FLOAT_EQ(pickup->spawnTime, hidden);  // drawn once
    }
}

TEST_F(ArenaTest, PickupRollsOnlyOfferTheThreeKindsAndAMedPackKeepsTheKind) {
    auto* pickup = Find("Pickup")->GetComponent<ArenaAmmoPickUp>();
    // A fixed seed makes the 400 rolls the same on every run, so the comparisons of counts below
    // cannot fail by chance.
    Random::Seed(5);
    std::map<std::string, int> seen;
    for (int i = 0; i < 400; ++i) {
        const ammoTypes before = pickup->ammoType;
        pickup->GenerateAmmo();
        // A med pack leaves ammoType at its old value, so isMedPack has to be tested first or the
        // roll would be counted as that kind again.
        if (pickup->isMedPack) {
            EXPECT_EQ(pickup->ammoType, before);
            ++seen["medpack"];
        } else {
            ++seen[EnumName(pickup->ammoType)];
        }
    }
    // Three kinds and the med pack make four keys. This check must precede the lookups below,
    // because operator[] on a map inserts a missing key and would hide a kind that was never
    // rolled.
    EXPECT_EQ(seen.size(), 4u);
    // Five rolls in eleven give pistol rounds, one in eleven a med pack.
    EXPECT_GT(seen["pistol"], seen["rifle"]);
    EXPECT_LT(seen["medpack"], seen["shotgun"]);
}

// A kind first listed in the last wave must not convert its meshes mid-fight.
TEST_F(ArenaTest, TheArenaHoldsTheMeshesOfEveryListedKindFromItsStart) {
    WriteResource("Models/Arm.gltf", testing_support::TinyGltf{}.Text());
    WriteResource("Prefabs/Enemies/Level3/NailMan.yaml",
                  "name: NailMan\nchildren:\n  - {name: Body, SkinnedMeshRenderer: {model: Models/Arm}}\n");
    // The table also holds a blank line and a kind with no prefab written here; the arena has to
    // get past both and still hold NailMan's mesh.
    WriteTable("Settings/Arena/Late", "Level0/RifleGuy\n\nLevel3/NailMan\nLevel9/Missing");
    WriteResource("Scenes/Late.yaml", "- name: Arena\n  VantarsWaveController: {waveFiles: [Settings/Arena/Late]}\n");
    // This replaces the scene from SetUp, so the fixture's arena, generator, unlock and weapons
    // pointers must not be used from here on.
    ASSERT_TRUE(world().LoadSceneNow("Late"));
    Frames(1);
    // The weak pointer does not keep the mesh alive, and the returned temporary is gone after this
    // statement. If the mesh still exists on the next line, something else holds it.
    const std::weak_ptr<Mesh> held = Mesh::FromModel("Models/Arm", "");
    EXPECT_FALSE(held.expired());
    world().LoadSceneNow("Spawning");
    EXPECT_TRUE(held.expired()) << "the arena's scene is gone, and its meshes with it";
}

TEST_F(ArenaTest, ArenaStatusReadsItsTablesByLineAndField) {
    WriteTable("Settings/ArenaDiffMult1", "0:1:1\n1:1.5:2");
    WriteTable("Settings/ArenaDiffMult2", "0:1:1\n1:3:4");
    // The result is the second and third field of the line "1:1.5:2". Setting Difficulty to 2
    // switches to the other table, whose matching line gives 3 and 4.
    EXPECT_EQ(ArenaStatus::GetMultiplyers(), Vec2(1.5f, 2));
    Settings::SetInt("Difficulty", 2);
    EXPECT_EQ(ArenaStatus::GetMultiplyers(), Vec2(3, 4));

    ArenaStatus::arenaMatrix = std::make_shared<TextAsset>(TextAsset{"", "1:2:0\n2:0:1"});
    ArenaStatus::SplitArenaMatrix();
    EXPECT_EQ(ArenaStatus::GetNextSector(0, 1), 2);
    EXPECT_EQ(ArenaStatus::GetNextSector(1, 2), 1);
    ArenaStatus::SectorCleared(1);
    // Clearing a lower sector later does not lower the stored value, which stays at 1.
    ArenaStatus::SectorCleared(0);
    EXPECT_EQ(ArenaStatus::lastSectorCleared.get(), 1);
}

}  // namespace
