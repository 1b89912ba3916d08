// Paths that the tables name must lead to a file below the resource folder.
#include "engine/resources/Resources.h"
#include "level/checks/TableFile.h"
#include "level/common/Table.h"

#include <fmt/format.h>

#include <array>

namespace game::checks {

namespace {

// The same list serves templates, materials and pictures, so a path passes with a file of any of
// these kinds.
constexpr std::array<std::string_view, 7> kAnyResource{".yaml", ".png", ".jpg", ".jpeg", ".txt", ".glb", ".gltf"};
constexpr std::string_view kWeaponListNames = "Settings/Weapons/WeaponListNames";
constexpr std::string_view kSkins = "Settings/Skins";
constexpr std::string_view kCharacters = "Settings/ShelterCharacterLoadInfo";
constexpr std::string_view kDefaultMissionPicture = "Textures/MissionPics/DEFAULTMISSION";
// Skin cells of up to this many characters are not checked. TranslationChecks.cpp has its own
// constant of this name; keep the two equal, or the checks will disagree about which skins count.
constexpr size_t kNotOffered = 5;

bool Exists(const std::string& path) { return Resources::FindFile(path, kAnyResource).has_value(); }

// Field gives "" past the end of a line, so a row with too few cells is reported as an empty path
// too.
void Expect(const TableFile& file, size_t line, const std::string& path, Report& report) {
    if (path.empty()) {
        report.Add(file, line, "empty path");
    } else if (!Exists(path)) {
        report.Add(file, line, fmt::format("\"{}\" does not exist", path));
    }
}

void CheckWeaponLists(const std::vector<TableFile>& tables, Report& report) {
    if (auto* names = FindTable(tables, kWeaponListNames)) {
        for (size_t i = 0; i < names->lines.size(); ++i) {
            // A line "Pistol" requires the table "Settings/Weapons/Pistol0". Only number 0 is
            // required; lists with other numbers are checked below if they exist.
            std::string fallback = "Settings/Weapons/" + names->lines[i] + "0";
            if (!FindTable(tables, fallback)) report.Add(*names, i, fmt::format("no list \"{}\"", fallback));
        }
    } else {
        report.Add(std::string(kWeaponListNames) + ".txt", "missing");
    }
    // This runs even when the names table is missing, because WeaponLists still returns the weapon
    // load list.
    for (auto* list : WeaponLists(tables)) {
        for (size_t i = 0; i < list->lines.size(); ++i) {
            Expect(*list, i, Field(list->lines[i], ':', 2), report);  // template
            Expect(*list, i, Field(list->lines[i], ':', 3), report);  // icon
        }
    }
}

}  // namespace

void CheckPaths(const std::vector<TableFile>& tables, Report& report) {
    CheckWeaponLists(tables, report);
    if (auto* skins = FindTable(tables, kSkins)) {
        for (size_t i = 1; i < skins->lines.size(); ++i) {
            auto cells = table::Cells(skins->lines[i], '\t');
            for (size_t c = 1; c < cells.size(); ++c) {  // cell 0 is the skin's label
                const std::string& cell = cells[c];
                // "a*b*c" has five characters and is skipped; "ab*c*d" has six, so "ab" is checked
                // as the template and "c" as the material.
                if (cell.size() <= kNotOffered) continue;
                Expect(*skins, i, Field(cell, '*', 0), report);  // template
                Expect(*skins, i, Field(cell, '*', 1), report);  // material
            }
        }
    }
    if (auto* characters = FindTable(tables, kCharacters)) {
        // Cell 2 is left out because it holds a name code, which CheckTranslations looks up.
        for (size_t i = 0; i < characters->lines.size(); ++i)
            for (int picture : {1, 3, 4}) Expect(*characters, i, Field(characters->lines[i], ':', picture), report);
    }
    bool hasCatalogue = false;
    for (auto& file : tables) {
        // The first condition also admits subtitles, SMS and weapon descriptions; the ending
        // narrows it to the objective tables, whose cell 1 is a picture path.
        if (!IsFirstMatchLanguageTable(file) || !file.path.ends_with("ObjectivesDescription")) continue;
        hasCatalogue = true;
        for (size_t i = 1; i < file.lines.size(); ++i) Expect(file, i, Field(file.lines[i], '\t', 1), report);
    }
    // The fallback picture is required only if there is an objective table, and is reported once,
    // without a line number.
    if (hasCatalogue && !Exists(std::string(kDefaultMissionPicture)))
        report.Add(std::string(kDefaultMissionPicture), "does not exist (the catalogue's fallback picture)");
}

}  // namespace game::checks
