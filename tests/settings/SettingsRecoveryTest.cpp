// A damaged save is put aside untouched and play goes on from the last good
// copy, or from nothing when there is none.
#include "tests/settings/SettingsFixture.h"

namespace settings_test {
namespace {

using eng::LogLevel;
using eng::Settings;

constexpr std::streamoff kPageSize = 4096;  // SQLite's default page size

std::vector<fs::path> DamagedCopies(const fs::path& folder) {
    std::vector<fs::path> found;
    for (auto& entry : fs::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        if (name.starts_with("save.db.damaged-") && !name.ends_with("-journal")) found.push_back(entry.path());
    }
    return found;
}

std::string Garbage() {
    std::string text;
    for (int i = 0; i < 100; ++i) text += "not a save at all ";
    return text;
}

struct Damage {
    const char* name;
    bool lastGoodSurvives;
    std::function<void(const fs::path& save, const fs::path& lastGood)> apply;
};

const Damage kDamages[] = {
    {"garbage in place of the save", true, [](const fs::path& save, const fs::path&) { WriteBytes(save, Garbage()); }},
    {"header overwritten", true,
     [](const fs::path& save, const fs::path&) { WriteBytes(save, std::string(100, '\0'), 0); }},
    // Page 2 is the root of the entries table: the header still reads as a database.
    {"table page overwritten", true,
     [](const fs::path& save, const fs::path&) { WriteBytes(save, std::string(kPageSize, '\xa5'), kPageSize); }},
    // Page 3 is the key index: reading every entry never touches it, but writes would.
    {"index page overwritten", true,
     [](const fs::path& save, const fs::path&) { WriteBytes(save, std::string(kPageSize, '\xa5'), 2 * kPageSize); }},
    {"save and last good copy both garbage", false,
     [](const fs::path& save, const fs::path& lastGood) {
         WriteBytes(save, Garbage());
         WriteBytes(lastGood, Garbage());
     }},
};

TEST_F(SettingsTest, DamagedSaveIsMovedAsideAndTheLastGoodCopyUsed) {
    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(damage.name);
        ScratchFolder saveFolder;
        ASSERT_TRUE(Settings::Open(saveFolder.path()));
        Settings::SetInt("Gold", 7);
        Settings::SetString("TeamData", "1:4:2");
        Settings::Close();
        damage.apply(saveFolder / kSave, saveFolder / kLastGood);
        std::string damagedBytes = ReadBytes(saveFolder / kSave);

        LogCapture log;
        EXPECT_TRUE(Settings::Open(saveFolder.path()));
        auto aside = DamagedCopies(saveFolder.path());
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadBytes(aside[0]), damagedBytes) << "the damaged file is kept as it was";
        if (damage.lastGoodSurvives) {
            EXPECT_EQ(Settings::GetInt("Gold"), 7);
            EXPECT_EQ(Settings::GetString("TeamData"), "1:4:2");
            EXPECT_EQ(log.Count(LogLevel::Warning), 1) << log.All();
            EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.All();
        } else {
            EXPECT_FALSE(Settings::HasKey("Gold"));
            EXPECT_EQ(log.Count(LogLevel::Error), 1) << log.All();
        }

        // Play goes on with a working save.
        Settings::SetInt("Gold", 8);
        Settings::Close();
        EXPECT_EQ(DiskInt(saveFolder / kSave, "Gold"), 8);
    }
}

TEST_F(SettingsTest, RepeatedDamageNeverOverwritesAnEarlierDamagedCopy) {
    ASSERT_TRUE(Settings::Open(folder.path()));
    Settings::Close();
    // Both land within one second, so both want the same time stamp.
    for (const char* bytes : {"first damaged save", "second damaged save"}) {
        WriteBytes(SavePath(), bytes);
        Settings::Open(folder.path());
        Settings::Close();
    }
    std::vector<std::string> kept;
    for (auto& path : DamagedCopies(folder.path())) kept.push_back(ReadBytes(path));
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"first damaged save", "second damaged save"}));
}

TEST_F(SettingsTest, FolderThatCannotHoldASaveLeavesTheStoreInMemory) {
    // A file where the save folder should be: nothing can be created under it.
    WriteBytes(folder / "blocked", "a file, not a folder");
    LogCapture log;
    EXPECT_FALSE(Settings::Open(folder / "blocked"));
    Settings::SetInt("Gold", 3);
    EXPECT_EQ(Settings::GetInt("Gold"), 3);
    EXPECT_FALSE(Settings::Flush());
    EXPECT_EQ(ReadBytes(folder / "blocked"), "a file, not a folder");
    EXPECT_GE(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(DamagedCopies(folder.path()).empty()) << "an unreachable save is not a damaged one";
}

}  // namespace
}  // namespace settings_test
