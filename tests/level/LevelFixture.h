#pragma once
// A fresh world, an empty in-memory save and a seeded random source for each
// test, with a small set of tables to load: the character, skin, weapon,
// level and upgrade tables and two language files.
#include "engine/core/Random.h"
#include "engine/resources/Resources.h"
#include "engine/settings/Settings.h"
#include "tests/support/WorldFixture.h"

#include <string>

namespace level_test {

class LevelTest : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        eng::Settings::OpenInMemory();
        eng::Random::Seed(11);
    }
    void TearDown() override {
        eng::Settings::Close();
        WorldTest::TearDown();
    }

    /// Writes a text table (".txt" is added) and drops any cached copy of it.
    void WriteTable(const std::string& path, const std::string& text) {
        WriteResource(path + ".txt", text);
        eng::Resources::Unload(path);
    }
    void WriteTemplate(const std::string& path, const std::string& name) {
        WriteResource(path + ".yaml", "name: " + name + "\n");
    }

    /// Tables for loading a team: five characters whose skin 0 and 1 are
    /// offered to all (skin 2 to character 3 alone), their weapon lists
    /// (character 2 with a primary list of its own), five levels and the upgrades.
    void WriteTeamTables() {
        WriteTable("Settings/Skins",
                   "Skin\tA\tB\tC\tD\tE\n"
                   "Base\tSkins/A0*Mat/A0*SKINBASE*0*0\tSkins/B0*Mat/B0*SKINBASE*0*0\tSkins/C0*Mat/C0*SKINBASE*0*0\t"
                   "Skins/D0*Mat/D0*SKINBASE*0*0\tSkins/E0*Mat/E0*SKINBASE*0*0\n"
                   "Cold\tSkins/A1*Mat/A1*SKINCOLD*5*0\tSkins/B1*Mat/B1*SKINCOLD*5*0\tSkins/C1*Mat/C1*SKINCOLD*5*0\t"
                   "Skins/D1*Mat/D1*SKINCOLD*5*0\tSkins/E1*Mat/E1*SKINCOLD*5*0\n"
                   "Gold\tX\tX\tX\tSkins/D2*Mat/D2*SKINGOLD*9*1\tX");
        for (const char* skin : {"A0", "B0", "C0", "D0", "E0", "A1", "B1", "C1", "D1", "E1", "D2"})
            WriteTemplate(std::string("Skins/") + skin, std::string("Skin") + skin);
        WriteTemplate("Prefabs/Characters/BotPrefab", "BotPrefab");
        WriteTable("Settings/Weapons/WeaponListNames", "Melee\nSide\nGuns\nGuns");
        WriteTable("Settings/Weapons/Melee0",
                   "0:KNIFE:Weapons/Knife:Icons/Knife:0:0:0:0\n2:AXE:Weapons/Axe:Icons/Axe:1:9:0:3");
        WriteTable("Settings/Weapons/Side0", "0:PISTOL:Weapons/Pistol:Icons/Pistol:0:0:0:0");
        WriteTable("Settings/Weapons/Guns0",
                   "1:SHOTGUN:Weapons/Shotgun:Icons/Shotgun:0:5:0:0\n2:DOUBLE:Weapons/Double:Icons/Double:1:9:0:3\n"
                   "0:SMG:Weapons/Smg:Icons/Smg:0:0:0:0");
        WriteTable("Settings/Weapons/Guns2",
                   "1:SMG:Weapons/Smg:Icons/Smg:0:5:0:0\n2:DOUBLE:Weapons/Double:Icons/Double:1:9:0:3\n"
                   "0:SHOTGUN:Weapons/Shotgun:Icons/Shotgun:0:0:0:0");
        WriteTable("Settings/WeaponLoadInfo",
                   "0:PISTOL:Weapons/Pistol:Icons/Pistol:0:0:0:0\n0:SMG:Weapons/Smg:Icons/Smg:0:0:0:0");
        for (const char* weapon : {"Knife", "Axe", "Pistol", "Shotgun", "Double", "Smg"})
            WriteTemplate(std::string("Weapons/") + weapon, weapon);
        WriteTable("Settings/Levels", "60\t100\t150\t200\t300");
        WriteTable("Settings/Upgrades",
                   "TeamHealth\t1v0\t0.8v100\nTeamAmmo\t30*100*40*10v0\t45*150*60*15v200\t60*200*80*20v400\n"
                   "TeamRevive\t6v0\t4.5v150");
        WriteTable("Languages/English", "SMG\nScrap gun\nKNIFE\nKnife");
        WriteTable("Languages/Russian", "SMG\nСамопал");
    }
};

}  // namespace level_test
