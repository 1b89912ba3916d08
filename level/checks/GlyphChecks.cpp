// Every character of every language file must be drawable: the body font or
// its Japanese fallback (the interface falls back character by character).
#include "engine/ui/Font.h"
#include "level/checks/TableFile.h"

#include <fmt/format.h>

namespace game::checks {
namespace {

/// The next code point of UTF-8 text; malformed bytes read as U+FFFD.
char32_t NextCodePoint(const std::string& text, size_t& at) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char first = byte(at);
    int length = first < 0x80 ? 1 : (first >> 5) == 0x6 ? 2 : (first >> 4) == 0xE ? 3 : (first >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || at + length > text.size()) {
        ++at;
        return 0xFFFD;
    }
    char32_t code = length == 1 ? first : first & (0x7F >> length);
    for (int i = 1; i < length; ++i) code = (code << 6) | (byte(at + i) & 0x3F);
    at += length;
    return code;
}

}  // namespace

void CheckGlyphs(const std::vector<TableFile>& tables, Report& report) {
    auto body = eng::Font::Get(eng::Font::kBody);
    auto fallback = eng::Font::Get(eng::Font::kJapanese);
    if (!body) return;  // the font loader has said which package is missing
    for (const TableFile& file : tables) {
        if (!IsLanguageFile(file)) continue;
        for (size_t line = 0; line < file.lines.size(); ++line) {
            const std::string& text = file.lines[line];
            for (size_t at = 0; at < text.size();) {
                char32_t c = NextCodePoint(text, at);
                if (c < 0x20 || body->HasCharacter(c) || (fallback && fallback->HasCharacter(c))) continue;
                report.Add(file, line, fmt::format("no font draws the character U+{:04X}", static_cast<unsigned>(c)));
            }
        }
    }
}

}  // namespace game::checks
