/*
 * Checks the saved data of characters: one colon-separated record per character, separate flag
 * lists for skins and weapons, and the level table that limits experience. Many tests write
 * through a named method and read the raw text or cell, which pins the place of a value as well as
 * the value itself. Moving a cell would therefore break these expectations, and with them the
 * meaning of records already saved.
 */
#include "engine/settings/Settings.h"
#include "level/progress/CharInfo.h"
#include "level/progress/Purchase.h"
#include "tests/level/LevelFixture.h"

#include <functional>

namespace {

using namespace game;
using level_test::LevelTest;

using CharInfoTest = LevelTest;

// Reads the stored text directly, so that the expectations see the cells without any conversion by
// the getters.
std::string Record(int charId) { return Settings::GetString(CharInfo::RecordKey(charId)); }

// The calls that grant skins and weapons take a PurchaseToken, which RegularOperation fills in;
// each grant below gets a new one.
PurchaseToken PaidToken() {
    PurchaseToken token;
    Purchase::RegularOperation(0, token);
    return token;
}

TEST_F(CharInfoTest, RecordsStartAsTheirDefaults) {
    EXPECT_EQ(CharInfo::GetPrimaryId(0), -1);
    // Cells count from 0, so this record ends at cell 18. Cell 8 is the primary weapon and cells
    // 10 to 13 are the four ammo counts. Character 3 differs only in cell 8.
    EXPECT_EQ(Record(0), "0:0:1:1:1:1:0:0:-1:-1:30:100:40:10:0:0:0:0:0");
    EXPECT_EQ(CharInfo::GetPrimaryId(3), 2);
    EXPECT_EQ(Record(3), "0:0:1:1:1:1:0:0:2:-1:30:100:40:10:0:0:0:0:0");
    // An id that names no character starts empty and grows from there.
    EXPECT_EQ(CharInfo::GetIntById(5, 100), 0);
    EXPECT_EQ(Record(100), "");
    CharInfo::SaveDataById(2, 1, 100);
    // Writing cell 2 of an empty record leaves cell 0 empty and fills cell 1 with 0.
    EXPECT_EQ(Record(100), ":0:1");
}

TEST_F(CharInfoTest, WritesPastTheEndGrowTheRecord) {
    // The default record ends at cell 18, so cells 19 and 20 are filled with 0 before 7 lands in
    // cell 21.
    CharInfo::SaveDataById(21, 7, 1);
    EXPECT_EQ(Record(1), "0:0:1:1:1:1:0:0:2:-1:30:100:40:10:0:0:0:0:0:0:0:7");
    CharInfo::SaveStringDataById(0, "x", 1);
    EXPECT_EQ(CharInfo::GetStringById(0, 1), "x");
    EXPECT_EQ(CharInfo::GetStringById(40, 1), "");
    CharInfo::SaveStringDataById(1, "2.5", 1);
    EXPECT_FLOAT_EQ(CharInfo::GetFloatById(1, 1), 2.5f);
    // A wild index must not grow the save without end.
    CharInfo::SaveDataById(2000000000, 1, 1);
    // The value stored earlier in cell 21 survives the write to the huge index.
    EXPECT_EQ(CharInfo::GetIntById(21, 1), 7);
}

TEST_F(CharInfoTest, NamedCellsKeepTheirPlacesInTheRecord) {
    // One row ties a pair of named methods to the cell they must use. The closures hide that the
    // methods differ in their arguments, as the ammo pair also takes a type.
    struct Cell {
        const char* name;
        int cell;
        std::function<void(int)> save;
        std::function<int()> load;
    };
    const int c = 2;
    const Cell cells[] = {
        {"skin", 0, [&](int v) { CharInfo::SaveSkinId(c, v); }, [&] { return CharInfo::GetSkinId(c); }},
        {"knife", 6, [&](int v) { CharInfo::SaveKnifeId(c, v); }, [&] { return CharInfo::GetKnifeId(c); }},
        {"default", 7, [&](int v) { CharInfo::SaveDefaultWeaponId(c, v); },
         [&] { return CharInfo::GetDefaultWeaponId(c); }},
        {"primary", 8, [&](int v) { CharInfo::SavePrimaryId(c, v); }, [&] { return CharInfo::GetPrimaryId(c); }},
        {"secondary", 9, [&](int v) { CharInfo::SaveSecondaryId(c, v); }, [&] { return CharInfo::GetSecondaryId(c); }},
        {"pistol", 10, [&](int v) { CharInfo::SetAmmoCount(c, 1, v); }, [&] { return CharInfo::GetAmmoCount(c, 1); }},
        {"smg", 11, [&](int v) { CharInfo::SetAmmoCount(c, 2, v); }, [&] { return CharInfo::GetAmmoCount(c, 2); }},
        {"shotgun", 12, [&](int v) { CharInfo::SetAmmoCount(c, 3, v); }, [&] { return CharInfo::GetAmmoCount(c, 3); }},
        {"launcher", 13, [&](int v) { CharInfo::SetAmmoCount(c, 4, v); }, [&] { return CharInfo::GetAmmoCount(c, 4); }},
        {"medpack", 14, [&](int v) { CharInfo::SaveMedPack(c, v); }, [&] { return CharInfo::GetMedpackType(c); }},
        {"grenade type", 15, [&](int v) { CharInfo::SaveGrenadesType(c, v); },
         [&] { return CharInfo::GetGrenadesType(c); }},
        {"grenades", 16, [&](int v) { CharInfo::SaveGrenadesAmount(c, v); },
         [&] { return CharInfo::GetGrenadesAmount(c); }},
    };
    // The number rises with each row, from 41 for the skin to 52 for the grenades. None of these
    // is a default, so a leftover cannot pass for the value just saved.
    int value = 40;
    for (auto& cell : cells) {
        SCOPED_TRACE(cell.name);
        cell.save(++value);
        // The raw cell proves where the setter wrote; the getter below must then read the same
        // place.
        EXPECT_EQ(CharInfo::GetIntById(cell.cell, c), value);
        EXPECT_EQ(cell.load(), value);
    }
    EXPECT_FALSE(CharInfo::IsCharacterOpened(c));
    CharInfo::OpenCharacter(c);
    EXPECT_TRUE(CharInfo::IsCharacterOpened(c));
}

TEST_F(CharInfoTest, UnknownAmmoTypesAndSkillNamesTouchNothing) {
    std::string before = Record(0);
    // Ammo types run from 1 to 4, so type 5 reads 0 and a write to type 0 is ignored.
    EXPECT_EQ(CharInfo::GetAmmoCount(0, 5), 0);
    CharInfo::SetAmmoCount(0, 0, 99);
    // Skill names must match in full and in letter case; below, the prefix "Team" finds nothing
    // either.
    CharInfo::SetSkill(4, "teamhealth");
    CharInfo::SetSkill(4, "");
    EXPECT_EQ(Record(0), before);
    EXPECT_EQ(CharInfo::GetSkillData("Team"), "");

    // SetSkill names no character: the levels land in the record of character 0, TeamAmmo in cell
    // 3 and TeamRevive in cell 4.
    CharInfo::SetSkill(3, "TeamAmmo");
    CharInfo::SetSkill(2, "TeamRevive");
    EXPECT_EQ(Record(0), "0:0:1:3:2:1:0:0:-1:-1:30:100:40:10:0:0:0:0:0");
    EXPECT_EQ(CharInfo::GetSkillData("TeamAmmo"), "3");
    EXPECT_EQ(CharInfo::GetSkillData("TeamHealth"), "1");
}

TEST_F(CharInfoTest, SkinsAndWeaponsAreGrantedByFlagCells) {
    // The first argument is the skin and the second the character. Granting skin 3 extends the
    // flag list to four cells.
    CharInfo::SaveSkinById(3, 1, PaidToken());
    EXPECT_EQ(Settings::GetString(CharInfo::SkinKey(1)), "1:0:0:1");
    EXPECT_TRUE(CharInfo::CheckSkinById(3, 1));
    EXPECT_FALSE(CharInfo::CheckSkinById(2, 1));
    // Index 9 lies past the end of the list and reads as not owned.
    EXPECT_FALSE(CharInfo::CheckSkinById(9, 1));

    // The arguments are weapon, bank and character.
    CharInfo::UnlockWeapon(4, 3, 2, PaidToken());  // bank 3 shares bank 2's list
    EXPECT_EQ(Settings::GetString("CharWeaponInfoId22"), "0:0:0:0:1");
    EXPECT_TRUE(CharInfo::WeaponIsUnlocked(4, 2, 2));
    EXPECT_FALSE(CharInfo::WeaponIsUnlocked(4, 1, 2));

    // A skin flag above 1 counts as owned, a weapon flag only when exactly 1.
    Settings::SetString(CharInfo::SkinKey(4), "1:2");
    Settings::SetString(CharInfo::WeaponKey(4, 0), "1:2");
    EXPECT_TRUE(CharInfo::CheckSkinById(1, 4));
    EXPECT_FALSE(CharInfo::WeaponIsUnlocked(1, 0, 4));
    EXPECT_TRUE(CharInfo::WeaponIsUnlocked(0, 0, 4));
}

TEST_F(CharInfoTest, LevelsStopAtTheTopOfTheLevelTable) {
    // Five goals make 5 the top level. The stored 7 therefore reads as 5, with experience 0 and
    // the fixed top goal, although the cells themselves keep 7 and 44.
    WriteTable("Settings/Levels", "60\t100\t150\t200\t300");
    CharInfo::SaveDataById(CharInfo::kLevelCell, 7, 1);
    CharInfo::SaveDataById(CharInfo::kExpCell, 44, 1);
    EXPECT_EQ(CharInfo::GetGlobalLevel(1), 5);
    EXPECT_EQ(CharInfo::GetGlobalExp(1), 0);
    EXPECT_EQ(CharInfo::GetGlobalXpGoal(1), CharInfo::kTopGoal);
    CharInfo::GainGlobalExpWithoutLvlUpdate(10, 1);
    EXPECT_EQ(CharInfo::GetIntById(CharInfo::kExpCell, 1), 44);  // nothing stored at the top

    // The setter still stores 6, one above the top that GetGlobalLevel reports, but leaves the
    // cell unchanged when asked for 7.
    CharInfo::SetGlobalLevel(6, 1);
    EXPECT_EQ(CharInfo::GetIntById(CharInfo::kLevelCell, 1), 6);
    CharInfo::SetGlobalLevel(7, 1);
    EXPECT_EQ(CharInfo::GetIntById(CharInfo::kLevelCell, 1), 6);

    CharInfo::SetGlobalLevel(2, 1);
    // The goal of a level is the table cell with that index, counted from 0: level 2 gives 150 and
    // level 4 gives 300.
    EXPECT_EQ(CharInfo::GetGlobalXpGoal(1), 150);
    EXPECT_EQ(CharInfo::GetNextGlobalXpGoal(1, 4), 300);
    CharInfo::GainGlobalExpWithoutLvlUpdate(12, 1);
    EXPECT_EQ(CharInfo::GetGlobalExp(1), 12);  // the value itself, not a sum
}

TEST_F(CharInfoTest, GainingExperienceRisesAtMostOneLevel) {
    WriteTable("Settings/Levels", "60\t100");
    struct Case {
        int stored, gained, level, kept;
    };
    // The goal at level 0 is 60. 40 + 50 = 90 passes it and leaves 30; 40 + 20 = 60 does not pass
    // it; 0 + 500 leaves 440, which stays at level 1 although the next goal is 100.
    const Case cases[] = {
        {40, 50, 1, 30},   // over the goal: one level, the rest kept
        {40, 20, 0, 60},   // exactly the goal is not over it
        {0, 500, 1, 440},  // the rest may exceed the next goal
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.gained);
        // Going back to the defaults puts the level at 0 again; otherwise a rise in one case would
        // make the next one count against the goal of 100.
        CharInfo::SaveDefaultData(0);
        CharInfo::SaveDataById(CharInfo::kExpCell, c.stored, 0);
        CharInfo::GainGlobalExp(c.gained, 0);
        EXPECT_EQ(CharInfo::GetGlobalLevel(0), c.level);
        EXPECT_EQ(CharInfo::GetIntById(CharInfo::kExpCell, 0), c.kept);
    }
    // Two goals make level 2 the top. The 440 expected below is what the last case left, since
    // nothing resets the record after the loop.
    CharInfo::SetGlobalLevel(2, 0);
    CharInfo::GainGlobalExp(5, 0);  // at the top nothing moves
    EXPECT_EQ(CharInfo::GetIntById(CharInfo::kExpCell, 0), 440);
}

}  // namespace
