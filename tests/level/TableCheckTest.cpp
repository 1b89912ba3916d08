/*
 * Runs CheckTables over a small sound set of tables, then over the same set with one table
 * replaced or removed per case, and last over the shipped resources. SoundTables gives the texts,
 * Install writes them together with the files they name, and Problems returns the messages. A
 * sound set must give no message at all, while a faulty one must give its expected message among
 * whatever else is reported.
 */
#include "engine/resources/Resources.h"
#include "level/checks/CheckTables.h"
#include "tests/level/LevelFixture.h"

#include <map>

namespace {

using namespace game;
using level_test::LevelTest;

// Six cells, a code and five languages. The expected "3 cells under a header of 6" counts on this
// number.
const std::string kHeader = "Code\tEnglish\tRussian\tBrazilian\tJapanese\tTurkish";

// A small, sound set of tables and the files they name.
std::map<std::string, std::string> SoundTables() {
    // Each fault case changes one table of this set, so the rest must stay free of problems. No
    // objective code stands inside another here. The Turkish file mixes line ends and closes with
    // a newline, both of which pass in a language file, while the fault cases show them reported
    // for tables under Settings.
    return {
        {"Settings/Weapons/WeaponListNames", "Melee\nGuns\nGuns\nGuns"},
        {"Settings/Weapons/Melee0", "0:KNIFE:Weapons/Knife:Icons/Knife:0:0:0:0"},
        {"Settings/Weapons/Guns0", "0:SMG:Weapons/Smg:Icons/Smg:0:0:0:0"},
        {"Settings/WeaponLoadInfo", "0:SMG:Weapons/Smg:Icons/Smg:0:0:0:0"},
        {"Settings/WeaponDescription", kHeader + "\nKNIFE\tSharp\tОстрый\tAfiada\t鋭い\tKeskin\n"
                                                 "SMG\tFast\tБыстрый\tRápida\t速い\tHızlı"},
        {"Settings/Skins", "Skin\tA\nBase\tSkins/A0*Mat/A0*SKINBASE*0*0"},
        {"Settings/ShelterCharacterLoadInfo", "Ada:Pics/Slot:CHARADA:Pics/Add:Pics/Icon"},
        {"Settings/ShelterObjectivesDescription",
         "Code\tPicture\tTeam\tForced\tScene\tEnglish\tRussian\tBrazilian\tJapanese\tTurkish\n"
         "M10\tPics/Ten\t2\t0\tWorks\tTen\tДесять\tDez\t十\tOn\n"
         "M2\tPics/Two\t2\t0\tWorks\tTwo\tДва\tDois\t二\tİki"},
        {"Settings/Upgrades", "TeamHealth\t1v0\nTeamAmmo\t1*1*1*1v0\nTeamRevive\t6v0"},
        {"Settings/Levels", "100\t200"},
        {"Languages/English", "KNIFE\nKnife\nSMG\nSMG\nSKINBASE\nBase\nCHARADA\nAda\nM10\nTen\nM2\nTwo"},
        {"Languages/Russian", "KNIFE\nНож\nSMG\nПП\nSKINBASE\nБаза\nCHARADA\nАда\nM10\nДесять\nM2\nДва"},
        {"Languages/Brazilian", "KNIFE\nFaca\nSMG\nSMG\nSKINBASE\nBase\nCHARADA\nAda\nM10\nDez\nM2\nDois"},
        {"Languages/Japanese", "KNIFE\nナイフ\nSMG\nSMG\nSKINBASE\n基本\nCHARADA\nエイダ\nM10\n十\nM2\n二"},
        {"Languages/Turkish", "KNIFE\nBıçak\r\nSMG\r\nSMG\r\nSKINBASE\nTemel\nCHARADA\nAda\nM10\nOn\nM2\nİki\n"},
    };
}

class TableCheckTest : public LevelTest {
protected:
    // The same stub files are written whatever the tables say, so a table that names another path,
    // such as "Skins/Lost", finds nothing. The content "x" is enough because the check asks only
    // whether the files exist.
    void Install(const std::map<std::string, std::string>& tables) {
        for (auto& [path, text] : tables) WriteTable(path, text);
        for (const char* file : {"Weapons/Knife.yaml", "Weapons/Smg.yaml", "Icons/Knife.png", "Icons/Smg.png",
                                 "Skins/A0.yaml", "Mat/A0.yaml", "Pics/Slot.png", "Pics/Add.png", "Pics/Icon.png",
                                 "Pics/Ten.png", "Pics/Two.png", "Textures/MissionPics/DEFAULTMISSION.png"})
            WriteResource(file, "x");
    }
    std::vector<std::string> Problems() {
        std::vector<std::string> problems;
        CheckTables(problems);
        return problems;
    }
};

TEST_F(TableCheckTest, SoundTablesPass) {
    Install(SoundTables());
    // Compared with an empty list, not tested with empty(), so that a failure prints the messages.
    EXPECT_EQ(Problems(), std::vector<std::string>{});
}

TEST_F(TableCheckTest, EachKindOfFaultIsReportedWithItsFileAndLine) {
    // The path is a key of SoundTables, and the problem is the whole message, matched to the
    // letter. A change of wording in CheckTables therefore has to be repeated here.
    struct Fault {
        const char* path;
        std::string text;  // in place of the sound table; "" removes it
        std::string problem;
    };
    const Fault faults[] = {
        {"Settings/ShelterObjectivesDescription",
         "Code\tPicture\tTeam\tForced\tScene\tEnglish\tRussian\tBrazilian\tJapanese\tTurkish\n"
         "M10\tPics/Ten\t2\t0\tWorks\tTen\tДесять\tDez\t十\tOn\n"
         "M1\tPics/Two\t2\t0\tWorks\tOne\tОдин\tUm\t一\tBir",
         "Settings/ShelterObjectivesDescription.txt:3: code \"M1\" finds line 2 instead"},
        {"Settings/Upgrades", "TeamHealth\t1v0\nTeamAmmo\t1*1*1*1v0\nTeamRevive\t6v0\nOldTeamAmmo\t2v0",
         "Settings/Upgrades.txt:2: code \"TeamAmmo\" finds line 4 instead"},
        {"Settings/Levels", "100\t200\r", "Settings/Levels.txt:1: carriage return"},
        {"Settings/Skins", "Skin\tA\nBase\tSkins/A0*Mat/A0*SKINBASE*0*0\n", "Settings/Skins.txt:2: trailing newline"},
        {"Settings/WeaponDescription",
         "Code\tEnglish\tRussian\tBrazilian\tJapanese\nKNIFE\ta\tb\tc\td\nSMG\ta\tb\tc\td",
         "Settings/WeaponDescription.txt:1: no column for Turkish"},
        {"Settings/WeaponDescription", kHeader + "\nKNIFE\tSharp\tОстрый\tAfiada\t鋭い\tKeskin\nSMG\tFast\tБыстрый",
         "Settings/WeaponDescription.txt:3: 3 cells under a header of 6"},
        {"Settings/WeaponDescription", kHeader + "\nKNIFE\tSharp\tОстрый\tAfiada\t鋭い\tKeskin",
         "Settings/Weapons/Guns0.txt:1: no description for \"SMG\" in Settings/WeaponDescription"},
        {"Languages/Russian", "KNIFE\nНож\nSMG\nПП\nSKINBASE\nБаза\nM10\nДесять\nM2\nДва",
         "Settings/ShelterCharacterLoadInfo.txt:1: \"CHARADA\" has no entry in Languages/Russian.txt"},
        {"Languages/Japanese", "KNIFE\nナイフ\nSMG\nSMG\nSKINBASE\n基本\nCHARADA\nエイダ\nM10\n十\nM2\n二\nEXTRA\n余分",
         "Languages/English.txt: no entry for \"EXTRA\" (Languages/Japanese.txt:13 has one)"},
        {"Languages/Brazilian", "KNIFE\nFaca\nSMG\nSMG\nSKINBASE\nBase\nCHARADA\nAda\nM10\nDez\nM2\nDois\nSMG\nOutra",
         "Languages/Brazilian.txt:13: code \"SMG\" repeated (first on line 3)"},
        {"Languages/Turkish", "", "Languages/Turkish.txt: missing"},
        {"Settings/Skins", "Skin\tA\nBase\tSkins/Lost*Mat/A0*SKINBASE*0*0",
         "Settings/Skins.txt:2: \"Skins/Lost\" does not exist"},
        {"Settings/ShelterObjectivesDescription",
         "Code\tPicture\tTeam\tForced\tScene\tEnglish\tRussian\tBrazilian\tJapanese\tTurkish\n"
         "M10\tPics/Lost\t2\t0\tWorks\tTen\tДесять\tDez\t十\tOn\n"
         "M2\tPics/Two\t2\t0\tWorks\tTwo\tДва\tDois\t二\tİki",
         "Settings/ShelterObjectivesDescription.txt:2: \"Pics/Lost\" does not exist"},
        {"Settings/Weapons/WeaponListNames", "Melee\nSide\nGuns\nGuns",
         "Settings/Weapons/WeaponListNames.txt:2: no list \"Settings/Weapons/Side0\""},
        {"Languages/Turkish", "KNIFE\nBıçak \U0001F52A\nSMG\nSMG\nSKINBASE\nTemel\nCHARADA\nAda\nM10\nOn\nM2\nİki",
         "Languages/Turkish.txt:2: no font draws the character U+1F52A"},
    };
    for (auto& fault : faults) {
        SCOPED_TRACE(fault.problem);
        // A new copy for each case, so that faults don't add up.
        auto tables = SoundTables();
        if (fault.text.empty()) {
            tables.erase(fault.path);
        } else {
            tables[fault.path] = fault.text;
        }
        // Install only writes files and removes none. Without this, the Turkish file of the case
        // before would still be on disk when its absence is meant to be reported.
        std::filesystem::remove_all(Resources::Root() / "Settings");
        std::filesystem::remove_all(Resources::Root() / "Languages");
        Install(tables);
        auto problems = Problems();
        // Searches the whole list, since one fault may bring further messages with it; the full
        // list is printed when the expected one is absent.
        EXPECT_NE(std::find(problems.begin(), problems.end(), fault.problem), problems.end())
            << testing::PrintToString(problems);
    }
}

TEST_F(TableCheckTest, TheShippedTablesAreSound) {
    // A relative path, so the test has to run from the directory that holds "resources". Install
    // must not be called after this, as the root now holds the real tables.
    Resources::SetRoot("resources");
    // Every model, template, material and picture that they name is shipped too.
    EXPECT_EQ(Problems(), std::vector<std::string>{});
}

}  // namespace
