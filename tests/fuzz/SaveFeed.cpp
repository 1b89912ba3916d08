#include "engine/settings/Settings.h"
#include "level/common/Table.h"
#include "level/progress/CharInfo.h"
#include "level/progress/Purchase.h"
#include "level/progress/PurchaseToken.h"
#include "tests/fuzz/Feeds.h"

#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

namespace fuzz {
namespace {

using game::CharInfo;
using game::Purchase;

constexpr int kRecordCells = 20;     // the character record's cells and one past them
constexpr int kMostTeamMembers = 4;  // team ids looked at; a longer team is only read
constexpr int kBanks = 4;
constexpr int kProbedItems = 6;  // skins and weapons asked about per character

// The packed records, in the order their texts come in the input's lines.
constexpr const char* kRecordKeys[] = {Purchase::kKey, "TeamData",           "CharacterInfoId0",
                                       "SkinInfoId0",  "CharWeaponInfoId01", "CharWeaponInfoId02"};

std::filesystem::path SaveFolder() {
    return std::filesystem::temp_directory_path() / ("korvath-fuzz-save-" + std::to_string(::getpid()));
}

/// The character ids the team record names, as the team loader reads them.
std::vector<int> TeamIds() {
    std::vector<int> ids{0};
    for (const std::string& cell : game::table::Cells(eng::Settings::GetString("TeamData"), ':')) {
        if (static_cast<int>(ids.size()) > kMostTeamMembers) break;
        ids.push_back(game::table::ToWhole(cell, "TeamData"));
    }
    return ids;
}

/// Everything the hub and the levels read from a character's records, then a
/// purchase and an unlock written back.
void UseCharacter(int charId) {
    for (int cell = 0; cell < kRecordCells; ++cell) {
        CharInfo::GetIntById(cell, charId);
        CharInfo::GetStringById(cell, charId);
    }
    for (int type = 0; type <= 5; ++type) CharInfo::GetAmmoCount(charId, type);
    CharInfo::GetGlobalXpGoal(charId);
    CharInfo::GainGlobalExp(150, charId);
    for (int item = 0; item < kProbedItems; ++item) {
        CharInfo::CheckSkinById(item, charId);
        for (int bank = 0; bank < kBanks; ++bank) CharInfo::WeaponIsUnlocked(item, bank, charId);
    }
    game::PurchaseToken token;
    if (Purchase::RegularOperation(1, token)) CharInfo::UnlockWeapon(1, 1, charId, token);
    if (Purchase::PremOperation(1, token)) CharInfo::SaveSkinById(1, charId, token);
    CharInfo::SetAmmoCount(charId, 2, 30);
}

void UseRecords() {
    Purchase::ForceInit();
    Purchase::GetPurData();
    Purchase::VectorToString(Purchase::VectorFromString(eng::Settings::GetString(Purchase::kKey)));
    for (const char* skill : {"TeamHealth", "TeamAmmo", "TeamRevive"}) {
        CharInfo::GetSkillData(skill);
        CharInfo::SetSkill(1, skill);
    }
    for (int charId : TeamIds()) UseCharacter(charId);
    Purchase::AddValues({10, 1, 1});
    Purchase::ForceInit();
}

void FeedSaveFile(std::string_view bytes) {
    const std::filesystem::path folder = SaveFolder();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    {
        std::ofstream out(folder / "save.db", std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    eng::Settings::Open(folder);
    UseRecords();
    eng::Settings::Close();
    std::filesystem::remove_all(folder);
}

void FeedRecords(std::string_view bytes) {
    eng::Settings::OpenInMemory();
    std::vector<std::string> lines = game::table::Lines(bytes);
    for (size_t i = 0; i < lines.size() && i < std::size(kRecordKeys); ++i)
        eng::Settings::SetString(kRecordKeys[i], lines[i]);
    UseRecords();
    eng::Settings::Close();
}

}  // namespace

void FeedSave(std::string_view bytes) {
    if (bytes.empty()) return;
    const bool wholeFile = (static_cast<unsigned char>(bytes.front()) & 1) == 0;
    bytes.remove_prefix(1);
    if (wholeFile) {
        FeedSaveFile(bytes);
    } else {
        FeedRecords(bytes);
    }
}

}  // namespace fuzz
