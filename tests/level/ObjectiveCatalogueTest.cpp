/*
 * Looks up single cells of an objectives table by table name and code: team size, scene, forced
 * members, description and picture. The name "Hub" leads to "Settings/HubObjectivesDescription",
 * which SetUp writes as tab-separated text under a header line. Two tests write a new table in
 * place of it halfway through and expect the next lookup to read the new text.
 */
#include "engine/settings/Settings.h"
#include "level/progress/ObjectiveHelper.h"
#include "tests/level/LevelFixture.h"

namespace {

using namespace game;
using level_test::LevelTest;

class ObjectiveCatalogueTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        WriteTable("Settings/HubObjectivesDescription",
                   "Code\tPicture\tTeam\tForced\tScene\tEnglish\tRussian\n"
                   "M10\tPics/Ten\t3\t2,3\tWorks\tTenth job\tДесятое\n"
                   "M1\tPics/One\t2\t0\tQuarry\tFirst job\t\n"
                   "M2\tPics/Lost\t1\t0,2\tYard\tSecond job\tВторое");
        // The one picture that gets a file; the "Pics/Lost" of M2 leads nowhere, which the picture
        // test depends on.
        WriteResource("Pics/Ten.png", "picture");
    }
};

TEST_F(ObjectiveCatalogueTest, CellsOfTheObjectivesRow) {
    EXPECT_EQ(ObjectiveHelper::GetCharCount("Hub", "M2"), 1);
    EXPECT_EQ(ObjectiveHelper::GetLevelToLoad("Hub", "M2"), "Yard");
    EXPECT_EQ(ObjectiveHelper::GetLevelToLoad("Hub", "M10"), "Works");
    // M1 stands inside M10, whose line comes first.
    EXPECT_EQ(ObjectiveHelper::GetLevelToLoad("Hub", "M1"), "Works");
    // A code no line holds answers from the header.
    EXPECT_EQ(ObjectiveHelper::GetLevelToLoad("Hub", "M7"), "Scene");
}

TEST_F(ObjectiveCatalogueTest, ForcedMembersAreNoneWhenTheFirstIdIsZero) {
    EXPECT_EQ(ObjectiveHelper::GetForcedMembers("Hub", "M10"), std::vector<int>({2, 3}));
    EXPECT_EQ(ObjectiveHelper::GetForcedMembers("Hub", "M2"), std::nullopt);  // "0,2"
    // Here "0" is the last cell of the last line, so the end of the text closes it instead of a
    // tab.
    WriteTable("Settings/HubObjectivesDescription", "Code\tPicture\tTeam\tForced\nM5\tP\t2\t0");
    EXPECT_EQ(ObjectiveHelper::GetForcedMembers("Hub", "M5"), std::nullopt);
}

TEST_F(ObjectiveCatalogueTest, DescriptionsFollowTheChosenLanguageWithEnglishForEmptyCells) {
    Settings::SetString("Language", "Russian");
    EXPECT_EQ(ObjectiveHelper::GetDescription("Hub", "M2"), "Второе");
    // In the table from SetUp a lookup of M1 stops at M10, so this one holds M1 alone, with its
    // Russian cell empty.
    WriteTable("Settings/HubObjectivesDescription",
               "Code\tPicture\tTeam\tForced\tScene\tEnglish\tRussian\nM1\tP\t2\t0\tQuarry\tFirst job\t");
    EXPECT_EQ(ObjectiveHelper::GetDescription("Hub", "M1"), "First job");
    EXPECT_EQ(ObjectiveHelper::GetEnglishDescription("Hub", "M1"), "First job");
    Settings::DeleteKey("Language");
    // With no language stored the answer is the code itself, not the English text.
    EXPECT_EQ(ObjectiveHelper::GetDescription("Hub", "M1"), "M1");
}

TEST_F(ObjectiveCatalogueTest, PicturesFallBackToTheDefaultPicture) {
    EXPECT_EQ(ObjectiveHelper::GetPicturePath("Hub", "M10"), "Pics/Ten");
    // Must come before the default picture is written: the empty path is the answer only while
    // both files are absent.
    EXPECT_EQ(ObjectiveHelper::GetPicturePath("Hub", "M2"), "");  // neither exists
    WriteResource("Textures/MissionPics/DEFAULTMISSION.png", "picture");
    EXPECT_EQ(ObjectiveHelper::GetPicturePath("Hub", "M2"), ObjectiveHelper::kDefaultPicture);
}

}  // namespace
