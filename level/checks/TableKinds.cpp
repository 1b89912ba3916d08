// Which shipped tables are which, for the table checks.
#include "engine/core/Text.h"
#include "level/checks/TableFile.h"
#include "level/common/Table.h"

#include <cctype>

namespace game::checks {

namespace {

constexpr std::string_view kWeaponListNames = "Settings/Weapons/WeaponListNames";
constexpr std::string_view kWeaponFolder = "Settings/Weapons/";
constexpr std::string_view kWeaponLoadInfo = "Settings/WeaponLoadInfo";

// Empty text is refused, so a weapon list must have a number after its base name.
bool IsDigits(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

}  // namespace

bool IsFirstMatchLanguageTable(const TableFile& file) {
    return text::StartsWith(file.path, "Settings/Subs/") || text::StartsWith(file.path, "Settings/SMS/") ||
           (text::StartsWith(file.path, "Settings/") && text::EndsWith(file.path, "ObjectivesDescription")) ||
           file.path == "Settings/WeaponDescription";
}

// The pointers lead into `tables`, in its order, and hold only as long as it is unchanged.
std::vector<const TableFile*> WeaponLists(const std::vector<TableFile>& tables) {
    std::vector<const TableFile*> lists;
    const TableFile* names = FindTable(tables, kWeaponListNames);
    for (auto& file : tables) {
        if (file.path == kWeaponLoadInfo) {
            lists.push_back(&file);
            continue;
        }
        // Without the names table no file in the weapon folder can be recognised, and only the
        // load list is returned.
        if (!names || !text::StartsWith(file.path, kWeaponFolder)) continue;
        std::string_view rest = std::string_view(file.path).substr(kWeaponFolder.size());
        for (auto& base : names->lines) {
            // With the base "Pistol", "Pistol0" and "Pistol12" are lists, but "PistolGold0" is
            // not, as "Gold0" is not all digits. An empty base would accept any file named by
            // digits alone.
            if (!base.empty() && text::StartsWith(rest, base) && IsDigits(rest.substr(base.size()))) {
                lists.push_back(&file);
                // "Gun12" fits both "Gun" and "Gun1"; stopping at the first keeps the file from
                // being listed twice.
                break;
            }
        }
    }
    return lists;
}

std::string Field(const std::string& line, char separator, int index) {
    return table::CellAt(table::Cells(line, separator), index);
}

}  // namespace game::checks
