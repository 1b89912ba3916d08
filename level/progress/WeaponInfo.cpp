/*
 * Keeps blueprint ownership as 0 or 1 cells in the stored lists and looks up weapon descriptions
 * in a table. Checking and unlocking both write the missing default lists first, then address the
 * cell by bank key and blueprint id.
 */
#include "level/progress/WeaponInfo.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "level/common/Language.h"
#include "level/common/Table.h"
#include "level/progress/StoredList.h"

#include <array>
#include <utility>

namespace game {

namespace {

constexpr int kSecondaryBank = 3, kPrimaryBank = 2;

// Bank 3 has no list of its own.
constexpr std::array<std::pair<int, const char*>, 5> kDefaultLists{{
    {0, "1"},  // melee blueprint 0 owned
    {1, "1"},  // default-weapon blueprint 0 owned
    {2, "0"},  // no primary or secondary blueprint
    {4, "1"},  // grenade blueprint 0 owned
    {5, "1"},
}};

}  // namespace

// Banks 2 and 3 both give "Blueprint2", so a primary and a secondary weapon with the same id would
// share one cell.
std::string WeaponInfo::BlueprintKey(int bankId) {
    return "Blueprint" + std::to_string(bankId == kSecondaryBank ? kPrimaryBank : bankId);
}

void WeaponInfo::SaveDefaultData() {
    for (auto& [bank, list] : kDefaultLists) stored::EnsureText(BlueprintKey(bank), list);
}

bool WeaponInfo::CheckBlueprint(int bpId, int bankId) {
    SaveDefaultData();
    return stored::WholeCell(BlueprintKey(bankId), bpId) > 0;
}

void WeaponInfo::UnlockBlueprint(int bpId, int bankId) {
    // The defaults must come before the write: unlocking 3 in bank 0 turns "1" into "1:0:0:1".
    // Written first, the new list would count as present, and blueprint 0 would never get its
    // default.
    SaveDefaultData();
    Log::Info("blueprint {} from bank # {}", bpId, bankId);
    stored::SetCell(BlueprintKey(bankId), bpId, 1);
}

std::string WeaponInfo::StringFromArray(const std::vector<std::string>& arr) { return text::Join(arr, ':'); }

std::string WeaponInfo::GetDescription(const std::string& code) {
    std::string description = table::FirstMatchText(kDescriptionTable, code, language::Stored());
    return description.empty() ? GetEnglishDescription(code) : description;
}

std::string WeaponInfo::GetEnglishDescription(const std::string& code) {
    return table::FirstMatchText(kDescriptionTable, code, language::kEnglish);
}

}  // namespace game
