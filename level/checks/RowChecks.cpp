// Rows found by substring: every code must lead to its own row, and every
// language table must have a column per language and a cell under each.
#include "level/checks/TableFile.h"
#include "level/common/Language.h"
#include "level/common/Table.h"

#include <fmt/format.h>

namespace game::checks {

namespace {

constexpr std::string_view kUpgrades = "Settings/Upgrades";
constexpr char kCellSeparator = '\t';

// Each row's code is its first cell; lookups take the first or the last line holding it.
void CheckCodesLeadHome(const TableFile& file, size_t firstRow, bool lastMatch, Report& report) {
    for (size_t row = firstRow; row < file.lines.size(); ++row) {
        std::string code = Field(file.lines[row], kCellSeparator, 0);
        if (code.empty()) {
            report.Add(file, row, "line has no code");
            continue;
        }
        int found = lastMatch ? table::LastContaining(file.lines, code) : table::FirstContaining(file.lines, code);
        if (found != static_cast<int>(row))
            report.Add(file, row, fmt::format("code \"{}\" finds line {} instead", code, found + 1));
    }
}

}  // namespace

void CheckRows(const std::vector<TableFile>& tables, Report& report) {
    for (auto& file : tables) {
        if (IsFirstMatchLanguageTable(file)) CheckCodesLeadHome(file, 1, false, report);
        // The upgrade table has no header, and its lookups take the last line.
        if (file.path == kUpgrades) CheckCodesLeadHome(file, 0, true, report);
    }
}

void CheckLanguageColumns(const std::vector<TableFile>& tables, Report& report) {
    for (auto& file : tables) {
        if (!IsFirstMatchLanguageTable(file)) continue;
        auto header = table::Cells(file.lines.front(), kCellSeparator);
        for (auto language : language::kAll)
            if (table::FirstContaining(header, language) == table::kNone)
                report.Add(file, 0, fmt::format("no column for {}", language));
        for (size_t row = 1; row < file.lines.size(); ++row) {
            size_t cells = table::Cells(file.lines[row], kCellSeparator).size();
            if (cells < header.size())
                report.Add(file, row, fmt::format("{} cells under a header of {}", cells, header.size()));
        }
    }
}

}  // namespace game::checks
