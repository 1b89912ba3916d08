/*
 * Reads the text tables into memory once and runs a row of checks over that one list, each adding
 * its lines to the caller's problem list through a shared Report. ReadTables must come first,
 * since the checks look tables up in its result and not on disk. The line ending check is here
 * too, and the whole run is registered as the content check "Tables".
 */
#include "level/checks/CheckTables.h"

#include "engine/core/Text.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ContentChecks.h"
#include "level/checks/TableFile.h"
#include "level/common/Table.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace game {

namespace checks {

namespace {

constexpr std::string_view kTableExtension = ".txt";
constexpr std::array<std::string_view, 2> kTableFolders{"Settings", "Languages"};

// Binary mode keeps each "\r", which CheckLineEndings looks for. A file that can't be opened reads
// as "".
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

void Report::Add(const TableFile& file, size_t line, const std::string& what) {
    problems_.push_back(file.name + ":" + std::to_string(line + 1) + ": " + what);
}

void Report::Add(const std::string& file, const std::string& what) { problems_.push_back(file + ": " + what); }

std::vector<TableFile> ReadTables() {
    namespace fs = std::filesystem;
    std::vector<TableFile> tables;
    const fs::path& root = Resources::Root();
    for (auto folder : kTableFolders) {
        std::error_code error;
        // A folder that is missing is passed over without a report.
        if (!fs::is_directory(root / folder, error)) continue;
        for (auto& entry : fs::recursive_directory_iterator(root / folder, error)) {
            if (!entry.is_regular_file() || entry.path().extension() != kTableExtension) continue;
            TableFile file;
            file.name = entry.path().lexically_relative(root).generic_string();
            // Cuts the four characters of ".txt": "Settings/Skins.txt" becomes "Settings/Skins",
            // the form in which FindTable is asked.
            file.path = file.name.substr(0, file.name.size() - kTableExtension.size());
            file.text = ReadFile(entry.path());
            file.lines = table::Lines(file.text);
            tables.push_back(std::move(file));
        }
    }
    // Directory order is unspecified; sorting gives the reports a steady order.
    std::sort(tables.begin(), tables.end(), [](auto& a, auto& b) { return a.path < b.path; });
    return tables;
}

// Null when no path is equal. The pointer leads into `tables`, so it holds only while that vector
// lives and is not changed.
const TableFile* FindTable(const std::vector<TableFile>& tables, std::string_view path) {
    for (auto& file : tables)
        if (file.path == path) return &file;
    return nullptr;
}

bool IsLanguageFile(const TableFile& file) { return text::StartsWith(file.path, "Languages/"); }

void CheckLineEndings(const std::vector<TableFile>& tables, Report& report) {
    for (auto& file : tables) {
        // Language files may end their lines as they like.
        if (IsLanguageFile(file)) continue;
        for (size_t i = 0; i < file.lines.size(); ++i)
            if (text::Contains(file.lines[i], "\r")) report.Add(file, i, "carriage return");
        if (text::EndsWith(file.text, "\n")) report.Add(file, file.lines.size() - 2, "trailing newline");
    }
}

}  // namespace checks

void CheckTables(std::vector<std::string>& problems) {
    checks::Report report(problems);
    auto tables = checks::ReadTables();
    checks::CheckLineEndings(tables, report);
    checks::CheckRows(tables, report);
    checks::CheckLanguageColumns(tables, report);
    checks::CheckTranslations(tables, report);
    checks::CheckGlyphs(tables, report);
    checks::CheckPaths(tables, report);
}

KV_CONTENT_CHECK(Tables, CheckTables);

}  // namespace game
