/*
 * Splits text tables into lines and cells, finds items by substring and turns cells into numbers.
 * LanguageTable keeps the lines whole beside a split header, and splits a row only when one of its
 * cells is asked for. FirstMatchText chains the steps: load, row by code, column by language,
 * cell. A failed search becomes row or column 0 there, so an unknown code reads from the header
 * line and an unknown language reads the first column.
 */
#include "level/common/Table.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/resources/Resources.h"

#include <cmath>

namespace game::table {

namespace {

constexpr char kLineSeparator = '\n';
constexpr char kLanguageCellSeparator = '\t';

template <class Number>
Number Finite(Number value, bool parsed, std::string_view cell, std::string_view context) {
    // Tested before the parse result, so a blank cell gives 0 without a log line, while "abc"
    // gives 0 with a warning that names the context.
    if (cell.empty()) return 0;
    if (!parsed || !std::isfinite(value)) {
        Log::Warning("{}: \"{}\" is not a number; read as 0", context, cell);
        return 0;
    }
    return value;
}

}  // namespace

std::optional<std::string> Load(std::string_view path) { return Resources::LoadText(path); }

std::vector<std::string> Lines(std::string_view text) { return text::Split(text, kLineSeparator); }

std::vector<std::string> Cells(std::string_view line, char separator) { return text::Split(line, separator); }

std::string CellAt(const std::vector<std::string>& cells, int index) {
    if (index < 0 || static_cast<size_t>(index) >= cells.size()) return "";
    return cells[index];
}

int FirstContaining(const std::vector<std::string>& items, std::string_view part) {
    for (size_t i = 0; i < items.size(); ++i)
        if (text::Contains(items[i], part)) return static_cast<int>(i);
    return kNone;
}

int LastContaining(const std::vector<std::string>& items, std::string_view part) {
    // The condition compares i and then lowers it, so the body sees size - 1 down to 0. An empty
    // list never enters the loop, and the unsigned index is not used after wrapping.
    for (size_t i = items.size(); i-- > 0;)
        if (text::Contains(items[i], part)) return static_cast<int>(i);
    return kNone;
}

int ToWhole(std::string_view cell, std::string_view context) { return text::ToInt(cell, context); }

float ToNumber(std::string_view cell, std::string_view context) {
    float value = 0;
    bool parsed = text::ParseFloat(cell, value);
    return Finite(value, parsed, cell, context);
}

double ToAmount(std::string_view cell, std::string_view context) {
    double value = 0;
    bool parsed = text::ParseDouble(cell, value);
    return Finite(value, parsed, cell, context);
}

std::optional<LanguageTable> LanguageTable::Load(std::string_view path) {
    auto text = table::Load(path);
    if (!text) return std::nullopt;
    return LanguageTable(*text);
}

LanguageTable::LanguageTable(std::string_view text) : lines_(Lines(text)) {
    // front() needs a non-empty list, so this relies on Lines giving at least one item even for
    // empty text.
    header_ = Cells(lines_.front(), kLanguageCellSeparator);
}

int LanguageTable::FirstRow(std::string_view code) const {
    int row = FirstContaining(lines_, code);
    return row == kNone ? 0 : row;
}

int LanguageTable::FirstColumn(std::string_view language) const {
    int column = FirstContaining(header_, language);
    return column == kNone ? 0 : column;
}

// Differs from FirstColumn only when several header cells contain the language: with "Code",
// "English", "English2", a search for "English" gives 1 there and 2 here.
int LanguageTable::LastColumn(std::string_view language) const {
    int column = LastContaining(header_, language);
    return column == kNone ? 0 : column;
}

std::string LanguageTable::Cell(int row, int column) const {
    if (row < 0 || static_cast<size_t>(row) >= lines_.size()) return "";
    return CellAt(Cells(lines_[row], kLanguageCellSeparator), column);
}

std::string FirstMatchText(std::string_view path, std::string_view code, std::string_view language) {
    auto table = LanguageTable::Load(path);
    if (!table) {
        Log::Error("{} is missing", path);
        return "";
    }
    return table->Cell(table->FirstRow(code), table->FirstColumn(language));
}

}  // namespace game::table
