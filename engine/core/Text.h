#pragma once
// Locale-free text helpers for the data tables and the stored lists. Numbers
// always use a point; nothing is trimmed unless a caller asks for Trim.
// Texts are UTF-8.
#include <string>
#include <string_view>
#include <vector>

namespace eng::text {

/// Every cell between separators, untrimmed, empty ones kept; "" gives one empty cell.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& cells, std::string_view separator);
std::string Join(const std::vector<std::string>& cells, char separator);

/// Decimal numbers: an optional sign ('-' or '+'), digits with an optional
/// point and exponent ("1e3"), or inf / nan. No spaces and nothing after the
/// number. On failure out is 0 and the result false. Floats too large for a
/// float read as infinity and too small ones as 0.
bool ParseFloat(std::string_view text, float& out);
bool ParseDouble(std::string_view text, double& out);
/// Whole numbers only ("3.0" is rejected); out-of-range values fail.
bool ParseInt(std::string_view text, int& out);

/// Table cells: an empty cell reads 0 quietly; a malformed one reads 0 and
/// logs a warning naming context (the table or key) and the text.
float ToFloat(std::string_view text, std::string_view context);
int ToInt(std::string_view text, std::string_view context);

/// Shortest text that reads back as the same value, never with an exponent:
/// 150, 12.5, 0.1, -3, 1e21 as 1000000000000000000000. -0 prints as 0;
/// infinities and NaN print as inf, -inf and nan, which ParseFloat reads.
std::string FormatFloat(float value);
std::string FormatDouble(double value);

/// Characters, not bytes. A byte that is not valid UTF-8 counts as one character.
size_t Utf8Length(std::string_view text);
/// Up to count characters from character start; past the end gives "".
std::string Utf8Substring(std::string_view text, size_t start, size_t count = std::string_view::npos);

bool Contains(std::string_view text, std::string_view part);
bool StartsWith(std::string_view text, std::string_view prefix);
bool EndsWith(std::string_view text, std::string_view suffix);
/// Every occurrence, left to right; an empty `from` changes nothing.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
/// ASCII letters only; other characters (all of UTF-8 beyond ASCII) stay as they are.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
/// Strips spaces, tabs, carriage returns and newlines at both ends.
std::string Trim(std::string_view text);

/// Cells of a stored ":"-joined list. Reading past the end (or a negative
/// index) gives "". Writing past the end first grows the list with "0" cells;
/// the empty text is a list of one empty cell, so it grows to ":0:7" and its
/// first cell still reads "". A negative index is logged and changes nothing.
std::string ListCell(std::string_view list, int index);
std::string SetListCell(std::string_view list, int index, std::string_view value);

}  // namespace eng::text
