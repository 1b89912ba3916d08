/*
 * Reads numbers from text, writes them back, and cuts, searches and edits strings. Parsing goes
 * through one template that accepts a number only when it fills the whole text, and formatting
 * through another that spells out the shortest digits without an exponent. ToFloat and ToInt add a
 * logged warning when parsing fails and fall back to 0. Splitting, searching and case changes work
 * on bytes, while the Utf8 functions count characters. A stored list is one string of cells, split
 * on reading and rejoined after a change.
 */
#include "engine/core/Text.h"

#include "engine/core/Log.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace eng::text {
namespace {

// Cells are joined without escaping, so a stored value must not contain this character itself.
constexpr char kListSeparator = ':';
constexpr const char* kGrownListCell = "0";

// from_chars takes no '+'; one is allowed in front of a digit or point.
std::string_view WithoutPlus(std::string_view text) {
    // "+-5" keeps its plus and is rejected; stripped, it would read as -5.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
    return text;
}

// Writes out only on success, so callers set their own fallback first. Leading spaces are not
// skipped and leftover text is an error: " 5" and "12a" both fail.
template <class Number>
std::errc ParseEntire(std::string_view text, Number& out) {
    text = WithoutPlus(text);
    Number value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc() && end != text.data() + text.size()) return std::errc::invalid_argument;
    if (error == std::errc()) out = value;
    return error;
}

// Plain decimal text from shortest scientific text such as "-1.25e+03".
std::string ExpandExponent(std::string_view scientific) {
    std::string sign;
    if (scientific.front() == '-') {
        sign = "-";
        scientific.remove_prefix(1);
    }
    size_t e = scientific.find('e');
    int exponent = 0;
    // Steps over a plus sign, which from_chars would refuse, but leaves a minus for it to read.
    std::from_chars(scientific.data() + e + 1 + (scientific[e + 1] == '+'), scientific.data() + scientific.size(),
                    exponent);
    std::string digits;
    for (char c : scientific.substr(0, e)) {
        if (c != '.') digits += c;
    }
    // The number of digits before the point. "1.25e-03" gives -2, so two zeros follow "0." for
    // 0.00125; "1.25e+01" gives 2, for 12.5; "1.25e+03" gives 4, one more than the three digits,
    // for 1250.
    int wholeDigits = exponent + 1;
    int count = static_cast<int>(digits.size());
    if (wholeDigits <= 0) return sign + "0." + std::string(-wholeDigits, '0') + digits;
    if (wholeDigits >= count) return sign + digits + std::string(wholeDigits - count, '0');
    return sign + digits.substr(0, wholeDigits) + "." + digits.substr(wholeDigits);
}

// Number must stay the caller's own type: 0.1f widened to double would print as
// 0.10000000149011612 instead of 0.1.
template <class Number>
std::string FormatShortest(Number value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    // Negative zero also compares equal to 0, so it loses its sign here.
    if (value == 0) return "0";
    // Shortest round-trip digits come from the scientific form; spelling them
    // out ourselves keeps huge values free of invented trailing digits.
    char buffer[64];
    auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    return ExpandExponent(std::string_view(buffer, written.ptr - buffer));
}

// Bytes in the character starting at text[at]; 1 for a byte that starts no valid character.
size_t CharacterBytes(std::string_view text, size_t at) {
    auto lead = static_cast<unsigned char>(text[at]);
    size_t length = 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
    }
    // A character cut off by the end of the text counts byte by byte. The result is never 0, so
    // loops that step by it always advance.
    if (at + length > text.size()) return 1;
    for (size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return 1;
    }
    return length;
}

// Byte offset of character number `characters`, or the text's size when it has fewer.
size_t ByteOffset(std::string_view text, size_t characters) {
    size_t at = 0;
    for (size_t i = 0; i < characters && at < text.size(); ++i) at += CharacterBytes(text, at);
    return at;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

// Always returns at least one cell: empty text gives one empty cell, and "a::b" gives "a", "" and
// "b".
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> cells;
    size_t start = 0;
    while (true) {
        size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            cells.emplace_back(text.substr(start));
            return cells;
        }
        cells.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::string Join(const std::vector<std::string>& cells, std::string_view separator) {
    std::string joined;
    for (size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) joined += separator;
        joined += cells[i];
    }
    return joined;
}

std::string Join(const std::vector<std::string>& cells, char separator) {
    return Join(cells, std::string_view(&separator, 1));
}

bool ParseFloat(std::string_view text, float& out) {
    out = 0.0f;
    std::errc error = ParseEntire(text, out);
    if (error != std::errc::result_out_of_range) return error == std::errc();
    // Beyond a float's range: read as a double and let the cast give infinity or 0.
    double wide = 0.0;
    // The float pass reports "1e39x" as out of range without judging its tail; this pass finds the
    // "x" and fails. "1e999" is too large for a double as well, so it fails with out still 0.
    if (ParseEntire(text, wide) != std::errc()) return false;
    out = static_cast<float>(wide);
    return true;
}

bool ParseDouble(std::string_view text, double& out) {
    out = 0.0;
    return ParseEntire(text, out) == std::errc();
}

// "3.5" fails because the point is left over, and a value beyond the int range fails too; out is
// then 0.
bool ParseInt(std::string_view text, int& out) {
    out = 0;
    return ParseEntire(text, out) == std::errc();
}

float ToFloat(std::string_view text, std::string_view context) {
    float value = 0.0f;
    // Empty text reads as 0 without a warning.
    if (!text.empty() && !ParseFloat(text, value)) {
        Log::Warning("{}: \"{}\" is not a number; read as 0", context, text);
    }
    return value;
}

int ToInt(std::string_view text, std::string_view context) {
    int value = 0;
    if (!text.empty() && !ParseInt(text, value)) {
        Log::Warning("{}: \"{}\" is not a whole number; read as 0", context, text);
    }
    return value;
}

std::string FormatFloat(float value) { return FormatShortest(value); }
std::string FormatDouble(double value) { return FormatShortest(value); }

size_t Utf8Length(std::string_view text) {
    size_t characters = 0;
    for (size_t at = 0; at < text.size(); at += CharacterBytes(text, at)) ++characters;
    return characters;
}

// Start and count are in characters, and running past the end just shortens the result. For "aéb"
// with start 1 and count 1, begin is 1 and the two bytes of "é" are returned.
std::string Utf8Substring(std::string_view text, size_t start, size_t count) {
    size_t begin = ByteOffset(text, start);
    std::string_view rest = text.substr(begin);
    return std::string(rest.substr(0, ByteOffset(rest, count)));
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }
bool StartsWith(std::string_view text, std::string_view prefix) { return text.starts_with(prefix); }
bool EndsWith(std::string_view text, std::string_view suffix) { return text.ends_with(suffix); }

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // An empty pattern matches at every position without moving start, so the loop below would
    // never end.
    if (from.empty()) return std::string(text);
    std::string result;
    size_t start = 0;
    // The search resumes after the match in the source text, so inserted text is not searched
    // again: replacing "aa" by "b" in "aaa" gives "ba".
    for (size_t found; (found = text.find(from, start)) != std::string_view::npos; start = found + from.size()) {
        result.append(text.substr(start, found - start));
        result.append(to);
    }
    result.append(text.substr(start));
    return result;
}

// Changes ASCII letters only; the bytes of longer UTF-8 characters lie outside a..z and pass
// through untouched.
std::string ToUpper(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return result;
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return result;
}

std::string Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return std::string(text);
}

// An index outside the list reads as empty text, the same as a cell that is empty.
std::string ListCell(std::string_view list, int index) {
    if (index < 0) return "";
    std::vector<std::string> cells = Split(list, kListSeparator);
    return static_cast<size_t>(index) < cells.size() ? cells[index] : "";
}

std::string SetListCell(std::string_view list, int index, std::string_view value) {
    if (index < 0) {
        Log::Warning("stored list \"{}\": cell {} does not exist; left unchanged", list, index);
        return std::string(list);
    }
    // The empty text is one empty cell, as a read sees it: growing it keeps
    // that cell empty rather than inventing a "0" there.
    std::vector<std::string> cells = Split(list, kListSeparator);
    // Writing "7" to cell 2 of an empty list gives ":0:7": the first cell stays empty and only the
    // added ones start as "0".
    if (static_cast<size_t>(index) >= cells.size()) cells.resize(index + 1, kGrownListCell);
    cells[index] = value;
    return Join(cells, kListSeparator);
}

}  // namespace eng::text
