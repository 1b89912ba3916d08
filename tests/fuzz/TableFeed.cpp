#include "level/common/Table.h"
#include "tests/fuzz/Feeds.h"

#include <string>

namespace fuzz {
namespace {

// Every separator that some table of the game is split on.
constexpr char kSeparators[] = {'\t', ':', ',', ';', '|', ' '};
constexpr const char* kContext = "Settings/Fuzzed";
// Row and column lookups scan the whole table: a few codes and languages
// cover them, and keep each input quick.
constexpr size_t kLookups = 8;

void ReadNumbers(const std::vector<std::string>& cells) {
    for (const std::string& cell : cells) {
        game::table::ToWhole(cell, kContext);
        game::table::ToNumber(cell, kContext);
        game::table::ToAmount(cell, kContext);
    }
}

/// Looks up each line's first cell as a code, under each header language.
void ReadAsLanguageTable(std::string_view bytes, const std::vector<std::string>& lines) {
    game::table::LanguageTable table(bytes);
    std::vector<std::string> header = lines.empty() ? std::vector<std::string>{} : game::table::Cells(lines[0], '\t');
    if (header.size() > kLookups) header.resize(kLookups);
    for (size_t i = 0; i < lines.size() && i < kLookups; ++i) {
        const std::string& line = lines[i];
        std::string code = game::table::CellAt(game::table::Cells(line, '\t'), 0);
        int row = table.FirstRow(code);
        table.HasRow(code);
        for (const std::string& language : header) {
            table.Cell(row, table.FirstColumn(language));
            table.Cell(row, table.LastColumn(language));
        }
        table.Cell(row, -1);
        table.Cell(-1, row);
    }
}

}  // namespace

void FeedTable(std::string_view bytes) {
    std::vector<std::string> lines = game::table::Lines(bytes);
    for (size_t i = 0; i < lines.size(); ++i) {
        for (char separator : kSeparators) {
            std::vector<std::string> cells = game::table::Cells(lines[i], separator);
            ReadNumbers(cells);
            game::table::CellAt(cells, static_cast<int>(cells.size()));
            game::table::CellAt(cells, -1);
            if (i < kLookups && !cells.empty()) {
                game::table::FirstContaining(lines, cells.front());
                game::table::LastContaining(lines, cells.back());
            }
        }
    }
    ReadAsLanguageTable(bytes, lines);
}

}  // namespace fuzz
