/*
 * Turns a string into positioned glyphs in two passes. The first splits it at newlines, shapes
 * each paragraph, groups the glyphs by character into clusters and breaks those into line spans.
 * The second places the glyphs, and comes later because vertical alignment needs the total number
 * of lines. Byte positions refer to the whole text throughout, while cluster and glyph indices
 * count within one paragraph.
 */
#include "engine/ui/TextLayout.h"

#include "engine/ui/Font.h"

#include <algorithm>
#include <map>
#include <string_view>

namespace eng {

namespace text_breaks {

bool IsWideCharacter(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) ||  // CJK radicals, punctuation, kana, ideographs
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

// Small kana and the long vowel mark are listed beside the punctuation, so they stay with the
// character before them.
bool MayNotStartLine(char32_t c) {
    static constexpr std::u32string_view kClosing =
        U"、。，．・：；？！ー」』）】〉》〕ゝゞヽヾぁぃぅぇぉっゃゅょァィゥェォッャュョ…‥,.!?:;)]}";
    return kClosing.find(c) != std::u32string_view::npos;
}

bool MayNotEndLine(char32_t c) {
    static constexpr std::u32string_view kOpening = U"「『（【〈《〔([{";
    return kOpening.find(c) != std::u32string_view::npos;
}

}  // namespace text_breaks

namespace {

using text_breaks::IsWideCharacter;

// One character's glyphs, as a unit lines are made of.
struct Cluster {
    // Bytes in the whole text, end exclusive.
    uint32_t begin = 0, end = 0;
    char32_t character = 0;
    float advance = 0;
    // A run in the paragraph's glyph list; a character merged into an earlier one's glyph keeps a
    // count of 0.
    size_t firstGlyph = 0, glyphCount = 0;
};

// 0x3000 is the ideographic space.
bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }

// The prohibitions are tested before the permissions, so a wide character followed by a closing
// mark does not split, though wide characters otherwise break freely.
bool BreakAllowedBefore(const Cluster& previous, const Cluster& next) {
    if (IsSpace(next.character)) return false;  // a space ends a line; it never starts one
    if (text_breaks::MayNotStartLine(next.character) || text_breaks::MayNotEndLine(previous.character)) return false;
    if (IsSpace(previous.character)) return true;
    if (previous.character == '-' || previous.character == 0x2014) return true;  // after a hyphen or em dash
    return IsWideCharacter(previous.character) || IsWideCharacter(next.character);
}

std::vector<Cluster> Clusters(std::string_view paragraph, uint32_t offset, const std::vector<ShapedGlyph>& glyphs) {
    auto codePoints = utf8::Decode(paragraph);
    std::map<uint32_t, size_t> clusterOfByte;
    std::vector<Cluster> clusters;
    for (size_t i = 0; i < codePoints.size(); ++i) {
        uint32_t end = i + 1 < codePoints.size() ? codePoints[i + 1].offset : static_cast<uint32_t>(paragraph.size());
        clusters.push_back({codePoints[i].offset + offset, end + offset, codePoints[i].value, 0, 0, 0});
        clusterOfByte[codePoints[i].offset] = i;
    }
    // Glyphs come in cluster order for the left-to-right scripts the game uses.
    for (size_t g = 0; g < glyphs.size(); ++g) {
        // Finds the last character starting at or before the glyph's byte. With characters at
        // bytes 0, 3 and 6, a glyph at 3 makes upper_bound return 6, and the entry before it is 3.
        auto it = clusterOfByte.upper_bound(glyphs[g].cluster);
        if (it == clusterOfByte.begin()) continue;
        Cluster& c = clusters[std::prev(it)->second];
        if (c.glyphCount == 0) c.firstGlyph = g;
        ++c.glyphCount;
        c.advance += glyphs[g].advance;
    }
    return clusters;
}

struct LineSpan {
    size_t first, last;  // clusters [first, last)
};

// Greedy filling: a line takes clusters until the next would pass the width,
// then breaks at the last allowed place (or, for one long word, right there).
std::vector<LineSpan> BreakLines(const std::vector<Cluster>& clusters, float width, bool wrap) {
    std::vector<LineSpan> lines;
    size_t start = 0;
    // The second condition gives an empty paragraph one empty line, so blank lines keep their
    // height.
    while (start < clusters.size() || lines.empty()) {
        if (start >= clusters.size()) {
            lines.push_back({start, start});
            break;
        }
        float used = 0;
        // Zero cannot be mistaken for a real break, as breaks are recorded only where i > start.
        size_t lastBreak = 0;  // 0: none found on this line
        size_t i = start;
        for (; i < clusters.size(); ++i) {
            // Recorded before the overflow test, so the line can break right at the cluster that
            // does not fit. With "ab cd", 10 per character and a width of 35, c would reach 40;
            // the break before it is already known, and the lines are "ab " and "cd".
            if (i > start && BreakAllowedBefore(clusters[i - 1], clusters[i])) lastBreak = i;
            // Spaces never overflow; they hang past the edge and LineWidth leaves them out.
            bool overflows = wrap && used + clusters[i].advance > width && !IsSpace(clusters[i].character);
            // A line takes at least one cluster even if that is wider than the box; otherwise
            // start would not advance and the outer loop would not end.
            if (overflows && i > start) break;
            used += clusters[i].advance;
        }
        size_t end = i;
        // When the remaining clusters all fit, i is at the end and the last break found is
        // ignored.
        if (i < clusters.size() && lastBreak > start) end = lastBreak;
        lines.push_back({start, end});
        start = end;
        while (start < clusters.size() && IsSpace(clusters[start].character)) ++start;
        if (start >= clusters.size()) break;
    }
    return lines;
}

// Trailing spaces are trimmed so that centred and right-aligned lines are placed by their visible
// text. A line of spaces only has width 0 and ends where it begins.
float LineWidth(const std::vector<Cluster>& clusters, LineSpan span, uint32_t& endByte) {
    size_t last = span.last;
    while (last > span.first && IsSpace(clusters[last - 1].character)) --last;
    float width = 0;
    for (size_t i = span.first; i < last; ++i) width += clusters[i].advance;
    endByte =
        last > span.first ? clusters[last - 1].end : (span.first < clusters.size() ? clusters[span.first].begin : 0);
    return width;
}

// Relies on TextAnchor listing three columns per row: MiddleRight is 5, so 5 % 3 = 2 is the right
// column and 5 / 3 = 1 the middle row. A line wider than the box gets a negative shift unless
// left-aligned.
float HorizontalShift(TextAnchor a, float boxWidth, float lineWidth) {
    int column = static_cast<int>(a) % 3;
    return column == 0 ? 0 : column == 1 ? (boxWidth - lineWidth) * 0.5f : boxWidth - lineWidth;
}

float VerticalShift(TextAnchor a, float boxHeight, float textHeight) {
    int row = static_cast<int>(a) / 3;
    return row == 0 ? 0 : row == 1 ? (boxHeight - textHeight) * 0.5f : boxHeight - textHeight;
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextSettings& settings) {
    TextLayout layout;
    layout.pixelSize = std::max(1, settings.pixelSize);
    auto font = Font::Get(settings.font);
    FontMetrics metrics = font->Metrics(layout.pixelSize);
    float lineAdvance = metrics.lineHeight * settings.lineSpacing;

    // Holds its own copies, since the paragraph's glyphs and clusters go out of scope before the
    // second pass.
    struct PlacedLine {
        std::vector<ShapedGlyph> glyphs;
        std::vector<Cluster> clusters;
        LineSpan span;
        TextLine line;
    };
    std::vector<PlacedLine> placed;
    uint32_t offset = 0;
    // Runs at least once, and a final newline adds an empty line, so placed is never empty and
    // placed.size() - 1 below cannot wrap around.
    while (true) {
        size_t newline = text.find('\n', offset);
        std::string_view paragraph =
            text.substr(offset, newline == std::string_view::npos ? text.npos : newline - offset);
        // Drops the carriage return of a CRLF line ending.
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
        auto glyphs = font->Shape(paragraph, layout.pixelSize);
        auto clusters = Clusters(paragraph, offset, glyphs);
        for (LineSpan span : BreakLines(clusters, settings.box.x, settings.wrap)) {
            TextLine line;
            line.begin = span.first < clusters.size() ? clusters[span.first].begin : offset;
            line.width = LineWidth(clusters, span, line.end);
            // For an empty paragraph LineWidth reports byte 0 as the end; this moves it to the
            // paragraph's own start.
            if (span.first >= span.last) line.end = line.begin;
            placed.push_back({glyphs, clusters, span, line});
        }
        if (newline == std::string_view::npos) break;
        offset = static_cast<uint32_t>(newline + 1);
    }

    // Line advances lie only between baselines. With ascender 12, descender -4, advance 20 and
    // three lines, the height is 16 + 40 = 56.
    float textHeight = metrics.ascender - metrics.descender + lineAdvance * static_cast<float>(placed.size() - 1);
    float top = -VerticalShift(settings.alignment, settings.box.y, textHeight);
    float widest = 0;
    for (size_t n = 0; n < placed.size(); ++n) {
        PlacedLine& p = placed[n];
        widest = std::max(widest, p.line.width);
        float x = HorizontalShift(settings.alignment, settings.box.x, p.line.width);
        float baseline = top - metrics.ascender - lineAdvance * static_cast<float>(n);
        for (size_t c = p.span.first; c < p.span.last; ++c) {
            const Cluster& cluster = p.clusters[c];
            for (size_t g = cluster.firstGlyph; g < cluster.firstGlyph + cluster.glyphCount; ++g) {
                const ShapedGlyph& sg = p.glyphs[g];
                // Spaces emit no glyph, but their advance still moves the pen.
                if (!IsSpace(cluster.character))
                    layout.glyphs.push_back({sg.face, sg.glyphIndex, {x + sg.offset.x, baseline + sg.offset.y}});
                x += sg.advance;
            }
        }
        layout.lines.push_back(p.line);
    }
    layout.size = {widest, textHeight};
    return layout;
}

}  // namespace eng
