#pragma once
// Finds lines and characters of a text by the places the YAML reader names.
#include <cstddef>
#include <string_view>
#include <vector>

namespace eng::yaml {

/// Where each line of a text starts; lines are 1-based, the reader's marks 0-based.
class TextPlaces {
public:
    explicit TextPlaces(std::string_view text);

    /// Brings a line number into the text's own lines.
    int ClampLine(int line) const;
    /// The line that holds a byte.
    int LineOfOffset(size_t offset) const;
    /// The byte of a 0-based line and character column; the text's size past its end.
    size_t Offset(size_t line, size_t column) const;

    /// Nothing but spaces between the start of the byte's line and the byte.
    bool OnlySpacesBefore(size_t offset) const;

private:
    std::string_view text_;
    std::vector<size_t> lineStarts_;
};

}  // namespace eng::yaml
