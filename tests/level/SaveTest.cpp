// The progress keys through a real save file, and a save with garbage in any
// of them.
#include "engine/scene/ClassWide.h"
#include "engine/settings/Settings.h"
#include "level/progress/CharInfo.h"
#include "level/progress/Purchase.h"
#include "level/progress/UpgradeInfo.h"
#include "level/progress/WeaponInfo.h"
#include "level/runtime/TeamLoader.h"
#include "level/text/GetTranslate.h"
#include "tests/level/LevelFixture.h"

#include <map>
#include <variant>

namespace {

using namespace game;
using level_test::LevelTest;

class SaveTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        WriteTeamTables();
        // The process id keeps test processes that run side by side out of each other's folder,
        // and a folder left by an earlier run is removed before use.
        folder_ = std::filesystem::temp_directory_path() / ("korvath-save-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
    }
    // The base tears down before the folder goes, so whatever it may still write there is removed
    // too.
    void TearDown() override {
        LevelTest::TearDown();
        std::filesystem::remove_all(folder_);
    }
    // Plays the end of one run and the start of the next on the same folder. Without the reset of
    // class-wide state, values still held in memory could answer later checks and hide a loss in
    // the file.
    void Reopen() {
        Settings::Close();
        ClassWideState::ResetAll();  // a new run
        ASSERT_TRUE(Settings::Open(folder_));
    }

    std::filesystem::path folder_;
};

// A key left out of this list is neither compared nor filled with garbage, so a new progress key
// has to be added here to be covered.
std::vector<std::string> ProgressKeys() {
    std::vector<std::string> keys{"purchaseData", "TeamData", "Language"};
    for (int c = 0; c < TeamLoader::kCharacterCount; ++c) {
        keys.push_back(CharInfo::RecordKey(c));
        keys.push_back(CharInfo::SkinKey(c));
        for (int bank = 0; bank <= 2; ++bank) keys.push_back(CharInfo::WeaponKey(c, bank));
    }
    for (int bank : {0, 1, 2, 4, 5}) keys.push_back(WeaponInfo::BlueprintKey(bank));
    return keys;
}

// The two markers keep an absent key and a key holding a number apart from any ordinary text, so a
// key that vanishes or changes its type shows up as a difference.
std::map<std::string, std::string> Snapshot() {
    std::map<std::string, std::string> values;
    for (auto& key : ProgressKeys())
        values[key] = Settings::HasKey(key) ? Settings::GetString(key, "<not a text>") : "<missing>";
    return values;
}

// What a scene start reads of the progress.
void StartTheGame() {
    // The results are dropped on purpose. What counts is that these reads get through any stored
    // value, and what they write back, which the callers see by taking a Snapshot afterwards.
    Purchase::ForceInit();
    TeamLoader::GetTeam();
    for (int c = 0; c < TeamLoader::kCharacterCount; ++c) {
        CharInfo::GetGlobalLevel(c);
        CharInfo::GetGlobalExp(c);
        CharInfo::GetGlobalXpGoal(c);
        CharInfo::IsCharacterOpened(c);
        CharInfo::GetGrenadesAmount(c);
        // The id comes straight from the save, so garbage in a skin key goes on into the skin
        // lookup as well.
        CharInfo::CheckSkinById(CharInfo::GetSkinId(c), c);
        for (int bank = 0; bank <= 3; ++bank) CharInfo::WeaponIsUnlocked(0, bank, c);
    }
    for (int bank = 0; bank <= 5; ++bank) WeaponInfo::CheckBlueprint(0, bank);
    UpgradeInfo::GetTeamHealth();
    UpgradeInfo::GetTeamAmmo();
    UpgradeInfo::GetTeamReviveTime();
    GetTranslate::ByCode("SMG");
}

TEST_F(SaveTest, StoredFormsComeBackExactlyFromTheSaveFile) {
    ASSERT_TRUE(Settings::Open(folder_));
    Settings::SetString("purchaseData", "1000:50:20");
    Purchase::ForceInit();
    PurchaseToken skin, gun;
    // The purchase fills the token that the unlock then takes. 1000 - 300 leaves 700 here, and the
    // premium purchase below leaves 50 - 15 = 35.
    ASSERT_TRUE(Purchase::RegularOperation(300, skin));
    CharInfo::SaveSkinById(2, 3, skin);
    ASSERT_TRUE(Purchase::PremOperation(15, gun));
    // Unlocked under bank 3 but found further down by asking for bank 2: weapon 3 of character 1
    // is the fourth cell of "0:0:0:1".
    CharInfo::UnlockWeapon(3, 3, 1, gun);
    // 700 + 0.25 is stored with one decimal as 700.2, 35 + 12345678 gives 12345713 with every
    // digit kept, and 20 + 0.1 gives 20.1.
    Purchase::AddValues(Vec3(0.25f, 12345678, 0.1f));
    WeaponInfo::UnlockBlueprint(2, 4);
    UpgradeInfo::UpgradeItem("TeamAmmo");
    CharInfo::SetGlobalLevel(3, 2);
    // The first goal is 60, so 61 points lift character 0 to level 1 with 1 point left over.
    CharInfo::GainGlobalExp(61, 0);
    CharInfo::SaveDataById(25, -7, 4);
    CharInfo::SaveStringDataById(19, "", 4);
    Settings::SetString("TeamData", "0:3:1");
    Settings::SetString("Language", "Japanese");
    StartTheGame();
    // Taken after StartTheGame, so anything the reads fill in on first use is already part of the
    // expected state.
    auto before = Snapshot();
    EXPECT_EQ(before["purchaseData"], "700.2:12345713:20.1");
    EXPECT_EQ(before["CharWeaponInfoId12"], "0:0:0:1");

    Reopen();
    // Compared before any getter runs in the new run, so nothing a getter writes can cover up a
    // value the file lost.
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(Purchase::GetCache(), 700);
    EXPECT_EQ(Purchase::GetPrem(), 12345713);
    EXPECT_TRUE(CharInfo::CheckSkinById(2, 3));
    EXPECT_TRUE(CharInfo::WeaponIsUnlocked(3, 2, 1));
    EXPECT_TRUE(WeaponInfo::CheckBlueprint(2, 4));
    EXPECT_EQ(UpgradeInfo::GetUpgradeLevel("TeamAmmo"), 2);
    EXPECT_EQ(CharInfo::GetGlobalLevel(2), 3);
    EXPECT_EQ(CharInfo::GetGlobalLevel(0), 1);
    EXPECT_EQ(CharInfo::GetGlobalExp(0), 1);
    EXPECT_EQ(CharInfo::GetIntById(25, 4), -7);
    EXPECT_EQ(TeamLoader::GetTeam().size(), 3u);
}

TEST_F(SaveTest, GarbageInAnyKeyHarmsNoOtherKey) {
    using Garbage = std::variant<std::string, int, float>;
    // The values differ in what they strain: no cells, empty cells, numbers out of range or not
    // finite, bytes that are not UTF-8, a path, too many cells, sheer length, and types other than
    // text.
    const Garbage garbage[] = {
        std::string(""),
        std::string("garbage"),
        std::string(":::"),
        std::string("-"),
        std::string("1e999"),
        std::string("nan"),
        std::string("-inf"),
        std::string("99999999999999999999:-99999999999"),
        std::string("2147483647:2147483647:2147483647"),
        std::string("\xff\xfe\x01"),
        std::string("../../Settings/Skins"),
        std::string("5:4:3:2:1:0:-1:-2:-3:-4:-5:-6:-7:-8:-9:-10:-11:-12:-13:-14"),
        std::string(20000, '9'),
        42,
        1.5f,
    };
    // A complete, sound save that the scene start only reads.
    Settings::SetString("Language", "Russian");
    Settings::SetString("TeamData", "0:2:4");
    Settings::SetString("purchaseData", "10:20:30");
    StartTheGame();
    // The baseline includes what the start itself stores, so later differences come from the
    // garbage alone.
    const auto sound = Snapshot();

    for (auto& key : ProgressKeys()) {
        for (auto& value : garbage) {
            // Cut to 40 characters so that the value of 20000 nines doesn't flood the failure
            // message.
            SCOPED_TRACE(
                key + " = " +
                (std::holds_alternative<std::string>(value) ? std::get<std::string>(value).substr(0, 40) : "a number"));
            // Each case gets an empty store, cleared class-wide state and the sound values written
            // back, so damage from one case can't reach the next. The garbage goes in last, over
            // its one key.
            Settings::Close();
            Settings::OpenInMemory();
            ClassWideState::ResetAll();
            for (auto& [k, v] : sound) Settings::SetString(k, v);
            std::visit(
                [&](auto& v) {
                    using V = std::decay_t<decltype(v)>;
                    // The type of the value picks the setter, so 42 and 1.5 are stored as numbers
                    // under keys that are otherwise read as text.
                    if constexpr (std::is_same_v<V, std::string>) Settings::SetString(key, v);
                    if constexpr (std::is_same_v<V, int>) Settings::SetInt(key, v);
                    if constexpr (std::is_same_v<V, float>) Settings::SetFloat(key, v);
                },
                value);
            StartTheGame();
            auto after = Snapshot();
            for (auto& [k, v] : sound) {
                // The key that got the garbage may be repaired or left as it is; only the others
                // must stay the same.
                if (k == key) continue;
                EXPECT_EQ(after[k], v) << k;
            }
            EXPECT_FALSE(TeamLoader::GetTeam().empty());
            EXPECT_GE(Purchase::GetCache(), -2147483647 - 1);
        }
    }
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
