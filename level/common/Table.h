#pragma once
// Reading the game's text tables: lines split on "\n" alone, cells on one
// separator character, nothing trimmed. Rows and columns are found by a
// case-sensitive substring test, so a code can match a line that merely
// contains it; the table checks report such tables.
#include "level/common/Game.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game::table {

constexpr int kNone = -1;

/// The text of a table below resources/, or nullopt when there is none.
std::optional<std::string> Load(std::string_view path);

std::vector<std::string> Lines(std::string_view text);
std::vector<std::string> Cells(std::string_view line, char separator);
/// The cell at index, or "" past the end (or for a negative index).
std::string CellAt(const std::vector<std::string>& cells, int index);

/// Index of the first or last item that contains part, or kNone.
int FirstContaining(const std::vector<std::string>& items, std::string_view part);
int LastContaining(const std::vector<std::string>& items, std::string_view part);

/// Numbers in cells and stored lists. An empty cell reads 0 quietly; a
/// malformed one (infinities and NaN included) reads 0 and is logged with its
/// context, the table or key it came from.
int ToWhole(std::string_view cell, std::string_view context);
float ToNumber(std::string_view cell, std::string_view context);
double ToAmount(std::string_view cell, std::string_view context);

/// A tab table whose header cells name languages ("English", "Russian" ...)
/// and whose other lines each hold a code and one text per language column.
class LanguageTable {
public:
    static std::optional<LanguageTable> Load(std::string_view path);
    explicit LanguageTable(std::string_view text);

    /// The first line, header included, that contains code; 0 when none does.
    int FirstRow(std::string_view code) const;
    /// The first or last header cell that contains the language; 0 when none does.
    int FirstColumn(std::string_view language) const;
    int LastColumn(std::string_view language) const;
    /// The cell, or "" when the row or the cell does not exist.
    std::string Cell(int row, int column) const;
    /// Whether some line, header included, contains code.
    bool HasRow(std::string_view code) const { return FirstContaining(lines_, code) != kNone; }

private:
    std::vector<std::string> lines_;
    std::vector<std::string> header_;
};

/// The text of code under language in a language table found by first
/// matches (the weapon descriptions and the objective catalogue): "" with an
/// error logged when the table is missing.
std::string FirstMatchText(std::string_view path, std::string_view code, std::string_view language);

}  // namespace game::table
