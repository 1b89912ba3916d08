// Language files: all five present, each code once and with its text, the
// same codes in every file, and every code that a table names translated.
#include "engine/core/Text.h"
#include "level/checks/TableFile.h"
#include "level/common/Language.h"
#include "level/common/Table.h"
#include "level/text/LanguageLines.h"

#include <fmt/format.h>

#include <map>

namespace game::checks {

namespace {

constexpr std::string_view kSkins = "Settings/Skins";
constexpr std::string_view kCharacters = "Settings/ShelterCharacterLoadInfo";
constexpr std::string_view kWeaponDescription = "Settings/WeaponDescription";
constexpr size_t kNotOffered = 5;  // a skin cell this short offers the skin to nobody

// A code together with the table row that names it, so that a missing translation is reported at
// that row. `file` points into the vector of tables.
struct NamedCode {
    std::string code;
    const TableFile* file;
    size_t line;
};

struct LanguageFile {
    std::string language;
    std::string name;
    std::map<std::string, size_t> lineOf;  // code -> its line, from 0
};

// Codes stand on the even indexes, each followed by its text. The map keeps a code's first line;
// later ones are only reported.
LanguageFile ReadLanguage(const TableFile& file, std::string_view language, Report& report) {
    LanguageFile read{std::string(language), file.name, {}};
    auto lines = LanguageLines(file.text);
    for (size_t i = 0; i < lines.size(); i += 2) {
        std::string code(lines[i]);
        // With five lines, index 4 is a code with nothing after it. It is reported and not
        // recorded, so the comparison between files also counts it as absent here.
        if (i + 1 == lines.size()) {
            report.Add(file, i, fmt::format("code \"{}\" has no text line", code));
            break;
        }
        auto [at, added] = read.lineOf.emplace(code, i);
        if (!added) report.Add(file, i, fmt::format("code \"{}\" repeated (first on line {})", code, at->second + 1));
    }
    return read;
}

// Collects codes from the weapon lists, skins, characters and objective tables. Repeats are kept,
// so every row that names an untranslated code gets its own report; empty codes are dropped.
std::vector<NamedCode> CodesNamedByTables(const std::vector<TableFile>& tables) {
    std::vector<NamedCode> codes;
    auto add = [&](const TableFile* file, size_t line, std::string code) {
        if (!code.empty()) codes.push_back({std::move(code), file, line});
    };
    for (auto* list : WeaponLists(tables))
        for (size_t i = 0; i < list->lines.size(); ++i) add(list, i, Field(list->lines[i], ':', 1));
    if (auto* skins = FindTable(tables, kSkins)) {
        for (size_t i = 1; i < skins->lines.size(); ++i) {
            auto cells = table::Cells(skins->lines[i], '\t');
            for (size_t c = 1; c < cells.size(); ++c)  // cell 0 is the skin's label
                if (cells[c].size() > kNotOffered) add(skins, i, Field(cells[c], '*', 2));
        }
    }
    if (auto* characters = FindTable(tables, kCharacters))
        for (size_t i = 0; i < characters->lines.size(); ++i) add(characters, i, Field(characters->lines[i], ':', 2));
    for (auto& file : tables) {
        if (!text::StartsWith(file.path, "Settings/") || !text::EndsWith(file.path, "ObjectivesDescription")) continue;
        for (size_t i = 1; i < file.lines.size(); ++i) add(&file, i, Field(file.lines[i], '\t', 0));
    }
    return codes;
}

// Every weapon's name code is also the code of its description row.
void CheckDescriptions(const std::vector<TableFile>& tables, Report& report) {
    const TableFile* descriptions = FindTable(tables, kWeaponDescription);
    for (auto* list : WeaponLists(tables)) {
        for (size_t i = 0; i < list->lines.size(); ++i) {
            std::string code = Field(list->lines[i], ':', 1);
            if (code.empty()) continue;
            if (!descriptions || table::FirstContaining(descriptions->lines, code) < 1)
                report.Add(*list, i, fmt::format("no description for \"{}\" in {}", code, kWeaponDescription));
        }
    }
}

}  // namespace

void CheckTranslations(const std::vector<TableFile>& tables, Report& report) {
    std::vector<LanguageFile> languages;
    for (auto language : language::kAll) {
        std::string path = "Languages/" + std::string(language);
        // A language without a file is reported once and left out of `languages`, so that the
        // loops below don't report each of its codes as well.
        if (auto* file = FindTable(tables, path)) {
            languages.push_back(ReadLanguage(*file, language, report));
        } else {
            report.Add(path + ".txt", "missing");
        }
    }
    // Each file's codes are looked up in every file. A code that two of five files lack is
    // reported six times: by each of the three that have it, for each of the two that don't.
    for (auto& from : languages)
        for (auto& [code, line] : from.lineOf)
            for (auto& other : languages)
                if (!other.lineOf.contains(code))
                    report.Add(other.name,
                               fmt::format("no entry for \"{}\" ({}:{} has one)", code, from.name, line + 1));
    // The comparison above can't notice a code that no language file has. This loop does, because
    // it starts from the tables; such a code gives one report per language file for each row
    // naming it.
    for (auto& named : CodesNamedByTables(tables))
        for (auto& language : languages)
            if (!language.lineOf.contains(named.code))
                report.Add(*named.file, named.line,
                           fmt::format("\"{}\" has no entry in {}", named.code, language.name));
    CheckDescriptions(tables, report);
}

}  // namespace game::checks
