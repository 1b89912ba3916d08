#pragma once
// Fonts from the system's font packages, found at run time (they are not
// shipped with the game). A font is a chain of faces tried per character, so
// Japanese falls back to a face that has it. Shaping finds the fonts' kerning
// and joins; sizes are in pixels.
#include "engine/core/Maths.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct ShapedGlyph {
    int face = 0;             // which face of the library
    uint32_t glyphIndex = 0;  // 0: the face has no glyph for it
    uint32_t cluster = 0;     // byte offset of its character in the shaped text
    float advance = 0;        // pixels
    Vec2 offset{0};           // pixels, y up
};

struct FontMetrics {
    float ascender = 0;   // above the baseline, pixels
    float descender = 0;  // below it, negative
    float lineHeight = 0;
};

struct GlyphBitmap {
    int width = 0, height = 0;
    int left = 0, top = 0;        // from the pen position to the bitmap's top left, y up
    std::vector<uint8_t> pixels;  // coverage, rows from the top
};

class Font {
public:
    /// The fonts the game uses; each also names the package that brings it.
    static constexpr std::string_view kBody = "Play";
    static constexpr std::string_view kBodyBold = "Play Bold";
    static constexpr std::string_view kHeading = "Bebas Neue";
    static constexpr std::string_view kJapanese = "Motoya L Cedar";

    /// A font by name; an unknown name logs an error and gives the body font.
    static std::shared_ptr<Font> Get(std::string_view name);
    /// Every name Get knows.
    static std::vector<std::string> Names();

    const std::string& name() const { return name_; }
    /// Glyphs for the text at a size, each character from the first face that has it.
    std::vector<ShapedGlyph> Shape(std::string_view utf8, int pixelSize) const;
    /// The first face's line measures at a size.
    FontMetrics Metrics(int pixelSize) const;
    /// True when some face of the chain has the character.
    bool HasCharacter(char32_t codePoint) const;
    static GlyphBitmap Rasterize(int face, uint32_t glyphIndex, int pixelSize);

    explicit Font(std::string name, std::vector<int> faces) : name_(std::move(name)), faces_(std::move(faces)) {}

private:
    std::string name_;
    std::vector<int> faces_;
};

namespace utf8 {
/// Code points with the byte offset each starts at; a bad byte reads as U+FFFD.
struct CodePoint {
    char32_t value;
    uint32_t offset;
};
std::vector<CodePoint> Decode(std::string_view text);
}  // namespace utf8

}  // namespace eng
