/*
 * Turns stored settings into a team, its experience and its weapons, and checks each result
 * against the small tables written in SetUp. Ids, loadouts and skins have to be stored before the
 * first GetTeam of a test, because the team built then is kept until SetUpDefaultTeam replaces it.
 * Experience follows the objects in LevelControl::staticTeam instead, and weapons come from list
 * files chosen by bank and character.
 */
#include "characters/ai/CharacterAI.h"
#include "engine/scene/World.h"
#include "engine/settings/Settings.h"
#include "level/progress/CharInfo.h"
#include "level/runtime/LevelControl.h"
#include "level/runtime/TeamLoader.h"
#include "level/runtime/WeaponLoader.h"
#include "tests/level/LevelFixture.h"

namespace {

using namespace game;
using level_test::LevelTest;

class TeamLoadingTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        WriteTeamTables();
    }
};

TEST_F(TeamLoadingTest, WithoutAStoredTeamTheHeroGoesAlone) {
    auto& team = TeamLoader::GetTeam();
    ASSERT_EQ(team.size(), 1u);
    EXPECT_EQ(team[0].memberId, 0);
    EXPECT_FALSE(team[0].memberPrefab);
    // -1 stands for no weapon, since 0 is a valid id.
    EXPECT_EQ(team[0].memberPrimaryWeapon, -1);
    EXPECT_EQ(team[0].skinMesh->name, "SkinA0");
    EXPECT_EQ(team[0].skinMat, "Mat/A0");
    // Reading the team also stores it: the key was absent before GetTeam.
    EXPECT_EQ(Settings::GetString("TeamData"), "0");
}

TEST_F(TeamLoadingTest, MembersTakeTheirRecordsLoadoutsAndSkins) {
    Settings::SetString("TeamData", "0:3");
    CharInfo::SaveKnifeId(3, 1);
    CharInfo::SaveSecondaryId(3, 0);
    CharInfo::SaveSkinId(3, 2);
    auto& team = TeamLoader::GetTeam();
    ASSERT_EQ(team.size(), 2u);
    EXPECT_FALSE(team[0].memberPrefab);
    ASSERT_TRUE(team[1].memberPrefab);
    EXPECT_EQ(team[1].memberPrefab.path(), TeamLoader::kBotPrefab);
    EXPECT_EQ(team[1].memberId, 3);
    EXPECT_EQ(team[1].meleeLevel, 1);
    EXPECT_EQ(team[1].memberDefaultWeapon, 0);
    // No primary id was saved for character 3, so 2 is what the member carries without one.
    EXPECT_EQ(team[1].memberPrimaryWeapon, 2);
    EXPECT_EQ(team[1].memberSecondaryWeapon, 0);
    EXPECT_EQ(team[1].skinMesh->name, "SkinD2");  // line 3, cell 4
    EXPECT_EQ(team[1].skinMat, "Mat/D2");
}

TEST_F(TeamLoadingTest, ASkinThatIsNotOfferedFallsBackToSkinZero) {
    CharInfo::SaveSkinId(0, 2);                // skin 2 is character 3's alone
    Settings::SetString("TeamData", "0:9:x");  // 9 is no character; x reads 0
    auto& team = TeamLoader::GetTeam();
    // The unknown 9 is dropped, not replaced: three cells give two members, both of them character
    // 0.
    ASSERT_EQ(team.size(), 2u);
    EXPECT_EQ(team[0].skinMesh->name, "SkinA0");
    EXPECT_EQ(team[1].memberId, 0);
}

TEST_F(TeamLoadingTest, TheTeamIsKeptUntilReplaced) {
    Settings::SetString("TeamData", "0:1");
    EXPECT_EQ(TeamLoader::GetTeam().size(), 2u);
    Settings::SetString("TeamData", "2");
    // The "2" stored after the first call goes unread; these are still the two members of "0:1".
    EXPECT_EQ(TeamLoader::GetTeam().size(), 2u);

    CharInfo::SaveKnifeId(0, 1);
    CharInfo::SavePrimaryId(0, 2);
    CharInfo::SaveSkinId(0, 1);
    // This team takes the saved skin but not the saved weapons: knife 1 comes out as 0 and primary
    // 2 as -1.
    auto& hub = TeamLoader::SetUpDefaultTeam();
    ASSERT_EQ(hub.size(), 1u);
    EXPECT_EQ(hub[0].meleeLevel, 0);
    EXPECT_EQ(hub[0].memberPrimaryWeapon, -1);
    EXPECT_EQ(hub[0].memberSecondaryWeapon, -1);
    EXPECT_EQ(hub[0].skinMesh->name, "SkinA1");
    EXPECT_EQ(TeamLoader::GetTeam().size(), 1u);
}

TEST_F(TeamLoadingTest, TeamExperienceFollowsTheSpawnedMembersCharacters) {
    Settings::SetString("TeamData", "0:4");
    CharInfo::SetGlobalLevel(2, 4);
    // Adds the points without a level-up, so level 2 and 33 points can be checked separately.
    CharInfo::GainGlobalExpWithoutLvlUpdate(33, 4);
    Object* hero = World::Get().CreateObject("Player");
    Object* bot = World::Get().CreateObject("Bot");
    bot->AddComponent<CharacterAI>()->botId = 4;
    // The results come in the order of this list, hero first.
    LevelControl::staticTeam = std::vector<Ref<Object>>{hero, bot};
    auto exp = TeamLoader::LoadTeamExp();
    ASSERT_EQ(exp.size(), 2u);
    EXPECT_EQ(exp[0].lvl, 0);  // no team AI: the loadout's character
    EXPECT_EQ(exp[0].goal, 60);
    EXPECT_EQ(exp[1].lvl, 2);
    EXPECT_EQ(exp[1].exp, 33);
    EXPECT_EQ(exp[1].goal, 150);
}

TEST_F(TeamLoadingTest, WeaponsComeFromTheCharactersListOrCharacterZeros) {
    EXPECT_EQ(WeaponLoader::ListPath(2, 3), "Settings/Weapons/Guns0");
    Object* own = WeaponLoader::GetCharacterWeaponById(2, 2, 2);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->name, "Shotgun");  // character 2's own list
    // The arguments are weapon id, bank and character. Character 3 has no list of its own for bank
    // 2, so weapon 1 comes from Guns0.
    Object* fallback = WeaponLoader::GetCharacterWeaponById(1, 2, 3);
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->name, "Double");
    EXPECT_EQ(fallback->position(), Vec3(0));
    // The caller gets an object placed in the world, not the template it is made from.
    EXPECT_FALSE(fallback->IsTemplate());

    // The load list is the one read, whatever character list came before.
    Object* dropped = WeaponLoader::GetWeaponById(1);
    ASSERT_NE(dropped, nullptr);
    EXPECT_EQ(dropped->name, "Smg");
    EXPECT_EQ(WeaponLoader::setFile.get()->path, WeaponLoader::kLoadInfo);

    ModelSkin knife = WeaponLoader::GetMeleeSkin(1, 4);
    EXPECT_EQ(knife.mesh->name, "Axe");
    // A melee entry may lack a material, which comes back as an empty string.
    EXPECT_EQ(knife.material, "");
}

TEST_F(TeamLoadingTest, ABadWeaponIdGivesNothing) {
    // Set before the call, because the failed lookup logs an error that names the list, here bank
    // 1 of character 0.
    expectErrors = true;
    EXPECT_EQ(WeaponLoader::GetCharacterWeaponById(7, 1, 0), nullptr);
    EXPECT_TRUE(ErrorMentions("Settings/Weapons/Side0"));
}

}  // namespace
