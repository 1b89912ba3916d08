/*
 * Checks weapon blueprints, translated weapon descriptions and team upgrades against stored
 * settings and the text tables that the tests write. Blueprint ownership is a colon-separated list
 * of flags under one setting per list, and an upgrade table holds tab-separated cells, one for
 * each level of an id. The fixture also records log lines, so a test can check the messages as
 * well as the stored values.
 */
#include "engine/core/Log.h"
#include "engine/settings/Settings.h"
#include "level/progress/CharInfo.h"
#include "level/progress/UpgradeInfo.h"
#include "level/progress/WeaponInfo.h"
#include "tests/level/LevelFixture.h"

namespace {

using namespace game;
using level_test::LevelTest;

class BlueprintUpgradeTest : public LevelTest {
protected:
    // Listening starts after the base set-up, so lines logged by that set-up are not in the log.
    // Lines of every level are kept, not just errors.
    void SetUp() override {
        LevelTest::SetUp();
        listener_ = Log::AddListener([this](LogLevel, std::string_view text) { log.emplace_back(text); });
    }
    void TearDown() override {
        // The listener captures this, so it has to be removed before the fixture object is
        // destroyed.
        Log::RemoveListener(listener_);
        LevelTest::TearDown();
    }
    // Compares whole lines; a line that merely contains the text does not count.
    bool Logged(const std::string& line) const { return std::find(log.begin(), log.end(), line) != log.end(); }

    std::vector<std::string> log;

private:
    int listener_ = 0;
};

TEST_F(BlueprintUpgradeTest, BlueprintZeroIsOwnedInEveryBankButTheGuns) {
    // The first argument is the blueprint and the second the bank.
    EXPECT_TRUE(WeaponInfo::CheckBlueprint(0, 1));
    EXPECT_FALSE(WeaponInfo::CheckBlueprint(0, 2));
    EXPECT_FALSE(WeaponInfo::CheckBlueprint(0, 3));
    EXPECT_FALSE(WeaponInfo::CheckBlueprint(1, 0));  // past the end of the list
    for (auto [key, list] : {std::pair{"Blueprint0", "1"},
                             {"Blueprint1", "1"},
                             {"Blueprint2", "0"},
                             {"Blueprint4", "1"},
                             {"Blueprint5", "1"}})
        EXPECT_EQ(Settings::GetString(key), list) << key;
    // Bank 3 has no list of its own; it shares Blueprint2 with bank 2.
    EXPECT_FALSE(Settings::HasKey("Blueprint3"));
}

TEST_F(BlueprintUpgradeTest, UnlockingASecondaryBlueprintUnlocksItForThePrimarySlot) {
    WeaponInfo::UnlockBlueprint(3, 3);
    EXPECT_TRUE(Logged("blueprint 3 from bank # 3"));
    // The list was "0", so unlocking index 3 fills cells 1 and 2 with 0 before setting cell 3 to
    // 1.
    EXPECT_EQ(Settings::GetString("Blueprint2"), "0:0:0:1");
    EXPECT_TRUE(WeaponInfo::CheckBlueprint(3, 2));
    Settings::SetString("Blueprint4", "1:2");
    EXPECT_TRUE(WeaponInfo::CheckBlueprint(1, 4));  // any flag above 0 counts
}

TEST_F(BlueprintUpgradeTest, DescriptionsFallBackToEnglish) {
    // The Russian cell of AXE is empty, which forces the fallback to the English column.
    WriteTable(WeaponInfo::kDescriptionTable,
               "Code\tEnglish\tRussian\n"
               "SMG\tA quick gun\tБыстрый\n"
               "AXE\tHeavy\t");
    Settings::SetString("Language", "Russian");
    EXPECT_EQ(WeaponInfo::GetDescription("SMG"), "Быстрый");
    EXPECT_EQ(WeaponInfo::GetDescription("AXE"), "Heavy");
    EXPECT_EQ(WeaponInfo::GetDescription("BOW"), "Russian");  // no row: the header's cell
    EXPECT_EQ(WeaponInfo::GetEnglishDescription("SMG"), "A quick gun");
    Settings::DeleteKey("Language");
    EXPECT_EQ(WeaponInfo::GetDescription("SMG"), "SMG");  // every header cell holds the empty name
}

TEST_F(BlueprintUpgradeTest, UpgradesReadTheirCurrentLevelsValue) {
    WriteTeamTables();
    EXPECT_EQ(UpgradeInfo::GetMaximumLevel("TeamAmmo"), 3);
    // A value packs four counts joined by asterisks, in the order pistol, smg, shotgun, launcher.
    TeamAmmo ammo = UpgradeInfo::GetTeamAmmo();
    EXPECT_EQ(std::vector<int>({ammo.pistolAmmo, ammo.smgAmmo, ammo.shotgunAmmo, ammo.launcherAmmo}),
              std::vector<int>({30, 100, 40, 10}));
    EXPECT_FLOAT_EQ(UpgradeInfo::GetTeamHealth(), 1.0f);
    UpgradeInfo::SetUpgradeLevel("TeamRevive", 2);
    EXPECT_FLOAT_EQ(UpgradeInfo::GetTeamReviveTime(), 4.5f);
    EXPECT_EQ(UpgradeInfo::GetUpgradeValue("TeamAmmo", 3), "60*200*80*20");
}

TEST_F(BlueprintUpgradeTest, UpgradingStopsAtTheMaximumLevel) {
    WriteTeamTables();
    UpgradeInfo::UpgradeItem("TeamAmmo");
    EXPECT_TRUE(Logged("TeamAmmo is now 2"));
    // The level is kept as skill data, so CharInfo reads the same number back as a string.
    EXPECT_EQ(CharInfo::GetSkillData("TeamAmmo"), "2");
    UpgradeInfo::UpgradeItem("TeamAmmo");
    UpgradeInfo::UpgradeItem("TeamAmmo");
    EXPECT_EQ(UpgradeInfo::GetUpgradeLevel("TeamAmmo"), 3);
    // The second call reaches level 3 and the third stays there but logs the line again, hence two
    // matches.
    EXPECT_EQ(std::count(log.begin(), log.end(), "TeamAmmo is now 3"), 2);
    EXPECT_EQ(UpgradeInfo::GetTeamAmmo().launcherAmmo, 20);
}

TEST_F(BlueprintUpgradeTest, TheLastLineHoldingAnIdIsItsRow) {
    // The id is searched for anywhere in a line, so OldTeamHealth matches TeamHealth too and wins
    // as the later line. Level 1 reads its first cell, 2v0, where the part before the v is the
    // value, 2.0.
    WriteTable(UpgradeInfo::kTable, "TeamHealth\t1v0\t0.5v10\nOldTeamHealth\t2v0\t1.5v10\t1v20\t\t");
    EXPECT_EQ(UpgradeInfo::GetMaximumLevel("TeamHealth"), 3);  // empty cells after the last level
    EXPECT_FLOAT_EQ(UpgradeInfo::GetTeamHealth(), 2.0f);
}

}  // namespace
