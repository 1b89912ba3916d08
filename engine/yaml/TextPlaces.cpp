/*
 * Records where lines start once, then answers place queries from that table.
 */
#include "engine/yaml/TextPlaces.h"

#include <algorithm>

namespace eng::yaml {

namespace {

// The bytes after the first of a UTF-8 character look like 10xxxxxx.
bool ContinuesCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

// "a\nbc\n" gives the starts 0, 2 and 5; the last equals the text's size and begins an empty line,
// which ClampLine leaves out.
TextPlaces::TextPlaces(std::string_view text) : text_(text) {
    lineStarts_.push_back(0);
    for (size_t i = text.find('\n'); i != std::string_view::npos; i = text.find('\n', i + 1))
        lineStarts_.push_back(i + 1);
}

int TextPlaces::ClampLine(int line) const {
    // A final line break starts no line of its own.
    size_t lines = lineStarts_.size();
    if (lines > 1 && lineStarts_.back() == text_.size()) --lines;
    return std::clamp(line, 1, static_cast<int>(lines));
}

int TextPlaces::LineOfOffset(size_t offset) const {
    auto after = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), offset);
    return ClampLine(static_cast<int>(after - lineStarts_.begin()));
}

size_t TextPlaces::Offset(size_t line, size_t column) const {
    if (line >= lineStarts_.size()) return text_.size();
    size_t at = lineStarts_[line];
    for (size_t seen = 0; at < text_.size() && text_[at] != '\n'; ++at) {
        // Columns count characters, not bytes: in "éa" column 1 is byte 2. A column past the
        // line's end gives its line break.
        if (ContinuesCharacter(text_[at])) continue;
        if (seen++ == column) return at;
    }
    return at;
}

bool TextPlaces::OnlySpacesBefore(size_t offset) const {
    offset = std::min(offset, text_.size());
    size_t lineStart = *std::prev(std::upper_bound(lineStarts_.begin(), lineStarts_.end(), offset));
    return text_.substr(lineStart, offset - lineStart).find_first_not_of(' ') == std::string_view::npos;
}

}  // namespace eng::yaml
