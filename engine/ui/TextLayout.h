#pragma once
// Lays shaped text into a box: explicit line breaks, wrapping at spaces and
// between Japanese characters (never before closing marks), words longer
// than a line broken where they must, and alignment. Sizes are pixels.
#include "engine/core/Maths.h"
#include "engine/scene/Enum.h"

#include <string>
#include <string_view>
#include <vector>

namespace eng {

KV_ENUM(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter,
        LowerRight);

struct TextSettings {
    std::string font = "Play";
    int pixelSize = 14;
    float lineSpacing = 1;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    Vec2 box{0};  // pixels; its width limits lines when wrapping
};

struct LaidGlyph {
    int face = 0;
    uint32_t glyphIndex = 0;
    Vec2 pen{0};  // baseline origin from the box's top left, y up (so mostly negative)
};

struct TextLine {
    uint32_t begin = 0, end = 0;  // bytes of the text, trailing spaces excluded
    float width = 0;
};

struct TextLayout {
    std::vector<LaidGlyph> glyphs;
    std::vector<TextLine> lines;
    Vec2 size{0};  // the lines' extent
    int pixelSize = 0;
};

TextLayout LayOutText(std::string_view text, const TextSettings& settings);

namespace text_breaks {
/// Characters between which a line may break without a space.
bool IsWideCharacter(char32_t c);
/// Marks that may not begin a line (。、」 and the like).
bool MayNotStartLine(char32_t c);
bool MayNotEndLine(char32_t c);
}  // namespace text_breaks

}  // namespace eng
