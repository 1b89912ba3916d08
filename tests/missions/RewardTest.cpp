// One-time rewards on the shipped player: blueprint cases and their
// duplicate pay, upgrade cases and records of use that stay granted over a
// reload of the save, weapons handed over by a volume, and objects that wait
// for the hub's progress.
#include "characters/weapons/ProtoWeapon.h"
#include "characters/weapons/WeaponController.h"
#include "engine/core/Text.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ClassWide.h"
#include "engine/settings/Settings.h"
#include "level/progress/CharInfo.h"
#include "level/progress/UpgradeInfo.h"
#include "level/progress/WeaponInfo.h"
#include "level/runtime/LevelControl.h"
#include "missions/rewards/AddWeapon.h"
#include "missions/rewards/BlueprintCase.h"
#include "missions/rewards/MissionRelativeObj.h"
#include "missions/rewards/OneTimeCases.h"
#include "tests/missions/ActionFixture.h"

#include <filesystem>

using namespace eng;
using namespace game;

namespace {

class RewardTest : public action_test::ActionTest {
protected:
    // The base teardown runs first, and the folder goes after it. The path stays empty unless
    // SaveOnDisk ran, so a test that keeps no files removes nothing.
    void TearDown() override {
        ActionTest::TearDown();
        if (!saveFolder_.empty()) std::filesystem::remove_all(saveFolder_);
    }
    // Looks the component up on a child of "Holder" and gives null if the holder, the child or the
    // component is missing. Hidden children are found too, which the checks on inactive cases rely
    // on. Callers use the result unchecked, so a name must match the scene text exactly.
    template <class T>
    T* Part(const char* name) {
        Object* holder = world().Find("Holder");
        Object* object = holder ? holder->Find(name) : nullptr;
        return object ? object->GetComponent<T>() : nullptr;
    }
    // A running total for the whole scene: checks after several openings compare sums, not single
    // payments.
    Vec3 Loot() { return world().Find("_global")->GetComponent<LevelControl>()->purData; }

    /// Keeps the save in a folder, so that a reload reads what was written.
    void SaveOnDisk() {
        // The process id keeps test processes that run side by side out of each other's saves. The
        // folder is cleared before use because an earlier process may have had the same id.
        saveFolder_ = std::filesystem::temp_directory_path() / ("korvath-rewards-" + std::to_string(::getpid()));
        std::filesystem::remove_all(saveFolder_);
        Settings::Close();
        // A failed ASSERT here leaves only this helper; the calling test carries on.
        ASSERT_TRUE(Settings::Open(saveFolder_));
    }
    /// Quits and starts the game again with the same save.
    void RestartGame() {
        // The order matters: values are written before the store closes, and class-wide state is
        // reset before it reopens, so whatever the next scene knows must have come from the files.
        Settings::Save();
        Settings::Close();
        ClassWideState::ResetAll();
        ASSERT_TRUE(Settings::Open(saveFolder_));
    }

    std::filesystem::path saveFolder_;
};

TEST_F(RewardTest, ABlueprintCaseUnlocksOnceThenPaysForTheDuplicate) {
    // Unlocked before the load, because "Hidden" has to find its blueprint already owned when the
    // scene starts.
    WeaponInfo::UnlockBlueprint(2, 2);
    LoadPlayground(R"(
- name: Holder
  children:
    - {name: New, BlueprintCase: {bpId: 1, hideIfOpened: false}}
    - {name: Owned, BlueprintCase: {bpId: 2, hideIfOpened: false}}
    - {name: Hidden, BlueprintCase: {bpId: 2}}
    - {name: Medpack, BlueprintCase: {bpId: 3, weaponType: medpack}}
)");
    // "Hidden" leaves hideIfOpened at its default, while "New" and "Owned" turn it off so that
    // they remain on show whatever is owned.
    EXPECT_FALSE(world().Find("Holder")->Find("Hidden")->activeSelf()) << "an owned blueprint's case is not shown";

    auto* fresh = Part<BlueprintCase>("New");
    fresh->MakeAction();
    EXPECT_TRUE(WeaponInfo::CheckBlueprint(1, 2));
    // The blueprint was not owned when this case was set up, so the compensation is 0 and stays 0
    // after the unlock. That is why the second opening adds 100 and nothing for a duplicate.
    EXPECT_EQ(fresh->duplicateCompensation, 0);
    EXPECT_EQ(Loot(), Vec3(0));
    // Opened again in the same scene it pays the regular part only.
    fresh->MakeAction();
    EXPECT_EQ(Loot(), Vec3(100, 0, 0));

    auto* owned = Part<BlueprintCase>("Owned");
    owned->MakeAction();
    // The total was (100, 0, 0). This case adds the regular 100 and, its blueprint being owned
    // beforehand, 10 in the second component.
    EXPECT_EQ(Loot(), Vec3(200, 10, 0));
    EXPECT_EQ(owned->duplicateCompensation, 10);

    // The medpack bank shares the carried guns' list.
    Part<BlueprintCase>("Medpack")->MakeAction();
    EXPECT_TRUE(WeaponInfo::CheckBlueprint(3, 2));
}

TEST_F(RewardTest, AnUpgradeCaseGrantsOnceAndStaysGrantedAfterTheSaveIsReloaded) {
    SaveOnDisk();
    // "Case" and "Inverted" share id 7, so one use must flip both in opposite directions; id 8 is
    // never used and shows that the other records are left alone.
    const std::string scene = R"(
- name: Holder
  children:
    - {name: Case, UpgradeCase: {objId: 7, upgrade: TeamAmmo}}
    - {name: Inverted, ObjectIdChecker: {objId: 7, invertAction: true}}
    - {name: Unused, ObjectIdChecker: {objId: 8}}
)";
    const std::string key = CharInfo::RecordKey(use_record::kDefaultRecord);
    LoadPlayground(scene);
    EXPECT_EQ(Settings::GetString(key), "0");
    auto* upgradeCase = Part<UpgradeCase>("Case");
    EXPECT_TRUE(upgradeCase->object().activeSelf());
    EXPECT_EQ(upgradeCase->upgradeText, "TEAMAMMO");
    EXPECT_FALSE(Part<ObjectIdChecker>("Inverted")->object().activeSelf());
    EXPECT_TRUE(Part<ObjectIdChecker>("Unused")->object().activeSelf()) << "a plain case shows until it is used";

    const int level = UpgradeInfo::GetUpgradeLevel("TeamAmmo");
    upgradeCase->MakeAction();
    EXPECT_EQ(UpgradeInfo::GetUpgradeLevel("TeamAmmo"), level + 1);
    // The record is a colon-separated list indexed by object id. It starts as the single field
    // "0", and using id 7 stretches it to eight fields, 0 to 7, with "1" in the last. The size is
    // asserted first because the index would otherwise run past the end.
    auto fields = text::Split(Settings::GetString(key), ':');
    ASSERT_EQ(fields.size(), 8u);
    EXPECT_EQ(fields[7], "1");
    EXPECT_TRUE(upgradeCase->object().activeSelf())
        << "without hideOrRevealInstantly the change waits for the next scene";

    RestartGame();
    LoadPlayground(scene);
    EXPECT_FALSE(Part<UpgradeCase>("Case")->object().activeSelf());
    EXPECT_TRUE(Part<ObjectIdChecker>("Inverted")->object().activeSelf());
    EXPECT_TRUE(Part<ObjectIdChecker>("Unused")->object().activeSelf());
    // Still one level up, not two: the reload restores the upgrade and does not grant it a second
    // time.
    EXPECT_EQ(UpgradeInfo::GetUpgradeLevel("TeamAmmo"), level + 1);
}

TEST_F(RewardTest, AnObjectIdCheckerCanHideAtOnceAndWaitForFreePlay) {
    LoadPlayground(R"(
- name: Holder
  children:
    - {name: Instant, ObjectIdChecker: {objId: 5, hideOrRevealInstantly: true}}
    - {name: FreeOnly, ObjectIdChecker: {objId: 6, workOnlyInFreeMode: true}}
)");
    auto* instant = Part<ObjectIdChecker>("Instant");
    instant->MakeAction();
    // No frame or reload lies between the action and this check, so the hiding has to happen
    // inside the call.
    EXPECT_FALSE(instant->object().activeSelf());
    EXPECT_TRUE(Part<ObjectIdChecker>("FreeOnly")->object().activeSelf()) << "the playground runs no objective";

    // The mode is switched by hand after the load, so OnStart is called again below to repeat the
    // decision with an objective running.
    world().Find("_global")->GetComponent<LevelControl>()->objectiveMode = true;
    auto* freeOnly = Part<ObjectIdChecker>("FreeOnly");
    freeOnly->OnStart();
    EXPECT_FALSE(freeOnly->object().activeSelf());
}

TEST_F(RewardTest, AddWeaponArmsTheLeaderAndDestroysTheGunsItReplaces) {
    // The knife's skin comes from the weapon lists.
    std::filesystem::create_symlink(std::filesystem::absolute("resources/Settings/Weapons"),
                                    resourceRoot() / "Settings/Weapons");
    LoadPlayground("");
    // Kept only to compare identities later; the gun is destroyed by the first volume and must not
    // be used through this pointer.
    Object* oldPistol = weapons->weapons[1].Get();
    ASSERT_NE(oldPistol, nullptr);
    const int freePlaces = weapons->emptySlots;
    // Only the character '1' in the argument counts: "1" hands over guns for both slots, while an
    // empty string leaves slot1 an empty prefab and gives just the second gun.
    auto add = [&](const std::string& fields) {
        Object* volume = world().Instantiate(Object("Give"));
        auto* give = volume->AddComponent<AddWeapon>();
        give->slot1 = fields.find('1') != std::string::npos ? Prefab::Load("Prefabs/Weapons/SlugPistol") : Prefab();
        give->slot2 = Prefab::Load("Prefabs/Weapons/ScrapSmg");
        // The trigger is called directly with the player's collider, so no physics step or
        // movement is needed.
        give->OnTriggerEnter(Player()->GetComponent<Collider>());
        EXPECT_FALSE(volume->activeSelf());
        // A frame passes before the caller counts weapons, by which time the replaced guns have
        // left the player.
        Frame();
    };
    add("1");
    Object* firstSmg = weapons->weapons[2].Get();
    ASSERT_NE(firstSmg, nullptr);
    EXPECT_NE(weapons->weapons[1].Get(), oldPistol);
    EXPECT_EQ(world().Find("Player")->GetComponentsInChildren<ProtoWeapon>(true).size(), 3u)
        << "the knife, the new pistol and the gun in slot 2";
    add("");
    EXPECT_NE(weapons->weapons[2].Get(), firstSmg);
    EXPECT_EQ(world().Find("Player")->GetComponentsInChildren<ProtoWeapon>(true).size(), 3u)
        << "the replaced gun does not stay on the member";
    // The first volume fills the free slot 2 and swaps the pistol, which costs one place; the
    // second only swaps the gun in slot 2, which costs none.
    EXPECT_EQ(weapons->emptySlots, freePlaces - 1);
}

TEST_F(RewardTest, AMissionRelativeObjectWaitsForTheHubsClearedGroups) {
    struct Case {
        int stored;  // -1: no key
        int own;
        bool shown;
    };
    // A stored group takes precedence over the object's own value, and the object shows once the
    // group in force reaches 2. With 1 stored and 5 of its own it stays hidden, since 1 is below
    // 2; with no key its own 2 is enough.
    for (Case c : {Case{-1, 0, false}, Case{-1, 2, true}, Case{1, 5, false}, Case{2, 0, true}, Case{3, 0, true}}) {
        // Without this the value stored by the previous row would still be there for a row that
        // needs the key to be absent.
        Settings::DeleteKey("ShelterLastClearedGroup");
        if (c.stored >= 0) Settings::SetInt("ShelterLastClearedGroup", c.stored);
        LoadPlayground(
            "- name: Holder\n  children:\n    - {name: Gate, MissionRelativeObj: {lastMissionToUnlock: 2, "
            "lastClearedObjGroup: " +
            std::to_string(c.own) + "}}\n");
        EXPECT_EQ(Part<MissionRelativeObj>("Gate")->object().activeSelf(), c.shown) << c.stored << " " << c.own;
    }
}

}  // namespace
