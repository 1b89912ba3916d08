/*
 * Opens a fixed set of installed fonts, shapes text with HarfBuzz and draws glyphs with FreeType.
 * A Font is a name with a chain of face indices; the opened faces live in one shared Library and
 * are switched to whatever pixel size is asked for. Shape picks a face for each character, and the
 * face and glyph index it returns are what Rasterize takes to produce the pixels. A face that
 * can't be opened is logged once and skipped, so text degrades rather than stops.
 */
#include "engine/ui/Font.h"

#include "engine/core/Log.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include <filesystem>
#include <map>

namespace eng {

namespace {

struct SystemFont {
    std::string_view name;
    std::string_view package;  // the Debian package that installs it
    std::string_view path;
};

// Where the packages put the files. Nothing is copied into the game's resources.
constexpr SystemFont kSystemFonts[] = {
    {Font::kBody, "fonts-play", "/usr/share/fonts/truetype/play/Play-Regular.ttf"},
    {Font::kBodyBold, "fonts-play", "/usr/share/fonts/truetype/play/Play-Bold.ttf"},
    {Font::kHeading, "fonts-bebas-neue", "/usr/share/fonts/opentype/bebas-neue/BebasNeue-Regular.otf"},
    {Font::kJapanese, "fonts-motoya-l-cedar", "/usr/share/fonts/truetype/motoya-l-cedar/MTLc3m.ttf"},
};
// Face indices are positions in kSystemFonts, and the chains in ChainFor and the array in Library
// use the same numbering.
constexpr int kFaceCount = static_cast<int>(std::size(kSystemFonts));

// Which faces each font tries, in order. Body and heading text falls back to
// the body face, then to the Japanese one.
const std::vector<int>& ChainFor(int face) {
    // Entry n belongs to font n and starts with n itself, so a font's own face is tried first. A
    // font added to the table needs its chain at the same position, and reordering the table means
    // renumbering these.
    static const std::vector<int> chains[kFaceCount] = {{0, 3}, {1, 0, 3}, {2, 0, 3}, {3, 0}};
    return chains[face];
}

// FreeType units are 1/64 pixel.
constexpr float kFromFixed = 1.0f / 64.0f;

// One opened file with its HarfBuzz font. pixelSize is the size currently set on both; its initial
// 0 differs from any size Face accepts, so the first use sets it.
struct LoadedFace {
    FT_Face face = nullptr;
    hb_font_t* shaper = nullptr;
    int pixelSize = 0;
    bool tried = false;
};

struct Library {
    FT_Library ft = nullptr;
    LoadedFace faces[kFaceCount];

    Library() {
        if (FT_Init_FreeType(&ft) != 0) {
            ft = nullptr;
            Log::Error("Text: FreeType could not start; no text will show");
        }
    }
    // Goes from the users to what they use: the shaper refers to its face, and the faces belong to
    // the FreeType library, which must therefore close last.
    ~Library() {
        for (auto& f : faces) {
            if (f.shaper) hb_font_destroy(f.shaper);
            if (f.face) FT_Done_Face(f.face);
        }
        if (ft) FT_Done_FreeType(ft);
    }

    // The face at a pixel size, or null when its file is missing.
    LoadedFace* Face(int index, int pixelSize) {
        if (index < 0 || index >= kFaceCount || !ft) return nullptr;
        // The slot is shared by all sizes. A later call for the same face with another size
        // changes it in place, so callers ask again with their own size before they use it.
        LoadedFace& f = faces[index];
        if (!f.tried) {
            // Marked before the attempt, so a missing file costs one look and one log line; later
            // calls return null at once.
            f.tried = true;
            const SystemFont& sys = kSystemFonts[index];
            std::string path(sys.path);
            if (!std::filesystem::exists(path) || FT_New_Face(ft, path.c_str(), 0, &f.face) != 0) {
                f.face = nullptr;
                Log::Error("Text: the font '{}' is missing at {}; install the Debian package {}", sys.name, sys.path,
                           sys.package);
                return nullptr;
            }
            f.shaper = hb_ft_font_create_referenced(f.face);
        }
        if (!f.face) return nullptr;
        // A size of zero or less is treated as 1.
        pixelSize = std::max(pixelSize, 1);
        if (f.pixelSize != pixelSize) {
            FT_Set_Pixel_Sizes(f.face, 0, static_cast<FT_UInt>(pixelSize));
            // The shaper keeps its own scale taken from the face. Without this call it would go on
            // giving advances for the previous size.
            hb_ft_font_changed(f.shaper);
            f.pixelSize = pixelSize;
        }
        return &f;
    }
};

Library& Fonts() {
    static Library library;
    return library;
}

int FaceIndex(std::string_view name) {
    for (int i = 0; i < kFaceCount; ++i)
        if (kSystemFonts[i].name == name) return i;
    return -1;
}

bool IsLayoutControl(char32_t c) { return c == '\n' || c == '\r' || c == '\t'; }

}  // namespace

namespace utf8 {

// Yields one code point per character with the byte offset where it starts. Bad input gives U+FFFD
// and decoding goes on, and each round consumes at least one byte, so the loop ends.
std::vector<CodePoint> Decode(std::string_view text) {
    std::vector<CodePoint> out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        auto byte = static_cast<unsigned char>(text[i]);
        // The leading bits give the sequence length; 0 marks a byte that cannot start a character,
        // such as a stray continuation byte.
        int length = byte < 0x80 ? 1 : (byte >> 5) == 0x6 ? 2 : (byte >> 4) == 0xE ? 3 : (byte >> 3) == 0x1E ? 4 : 0;
        char32_t value = 0xFFFD;
        if (length > 0 && i + length <= text.size()) {
            // The mask strips the length bits. For the bytes C3 A9 the length is 2, C3 & 1F leaves
            // 3, and the next byte adds six bits: (3 << 6) | 29 hex = E9, the letter é.
            value = length == 1 ? byte : byte & (0x7F >> length);
            for (int k = 1; k < length; ++k) {
                auto next = static_cast<unsigned char>(text[i + k]);
                if ((next & 0xC0) != 0x80) {
                    value = 0xFFFD;
                    // Resumes at the byte that broke the sequence, so it is not lost: E3 41 gives
                    // U+FFFD and then "A".
                    length = k;
                    break;
                }
                value = (value << 6) | (next & 0x3F);
            }
        } else {
            // Also reached when the text ends inside a character; its remaining bytes are then
            // taken one at a time.
            length = 1;
        }
        out.push_back({value, static_cast<uint32_t>(i)});
        i += length;
    }
    return out;
}

}  // namespace utf8

// Fonts are made on first request and kept in the static map, so repeated calls with one name
// share the same object.
std::shared_ptr<Font> Font::Get(std::string_view name) {
    static std::map<std::string, std::shared_ptr<Font>, std::less<>> fonts;
    if (auto it = fonts.find(name); it != fonts.end()) return it->second;
    int face = FaceIndex(name);
    if (face < 0) {
        Log::Error("Text: no font named '{}'; using {}", name, kBody);
        // The body font is in the table, so this goes one level deep. The wrong name is not
        // stored, which means each request for it is logged again.
        return Get(kBody);
    }
    auto font = std::make_shared<Font>(std::string(name), ChainFor(face));
    fonts.emplace(std::string(name), font);
    return font;
}

std::vector<std::string> Font::Names() {
    std::vector<std::string> names;
    for (auto& f : kSystemFonts) names.emplace_back(f.name);
    return names;
}

bool Font::HasCharacter(char32_t codePoint) const {
    for (int face : faces_) {
        // The size is arbitrary here, as whether a face has a character does not depend on it.
        // Glyph index 0 means the face lacks it.
        LoadedFace* f = Fonts().Face(face, 16);
        if (f && FT_Get_Char_Index(f->face, codePoint) != 0) return true;
    }
    return false;
}

// Takes the line measures of the first face in the chain that opens, even if the text later uses a
// fallback face. The descender is negative, below the baseline.
FontMetrics Font::Metrics(int pixelSize) const {
    for (int face : faces_) {
        if (LoadedFace* f = Fonts().Face(face, pixelSize)) {
            const FT_Size_Metrics& m = f->face->size->metrics;
            return {m.ascender * kFromFixed, m.descender * kFromFixed, m.height * kFromFixed};
        }
    }
    float size = static_cast<float>(pixelSize);
    // Rough proportions for when no face opens, so layout still gets line heights: size 20 gives
    // 16, -4 and 24.
    return {size * 0.8f, -size * 0.2f, size * 1.2f};
}

// Works in two passes: give each character a face, then shape each stretch of equal faces as one
// run. Glyphs come out run by run, with advances and offsets in pixels.
std::vector<ShapedGlyph> Font::Shape(std::string_view text, int pixelSize) const {
    std::vector<ShapedGlyph> glyphs;
    auto codePoints = utf8::Decode(text);
    if (codePoints.empty()) return glyphs;
    // Each character takes the first face that has it; spaces and line
    // controls stay with the run before them, so runs split only where needed.
    std::vector<int> faceOf(codePoints.size(), -1);
    int previous = -1;
    for (size_t i = 0; i < codePoints.size(); ++i) {
        char32_t c = codePoints[i].value;
        int chosen = -1;
        // For the body font, "Aあ b" gets faces 0, 3, 3, 0: the space stays with the Japanese run,
        // and b returns to face 0 since each other character searches the chain from its start. A
        // leading space has no run to join and is looked up normally.
        if (previous >= 0 && (c == ' ' || IsLayoutControl(c))) chosen = previous;
        for (size_t k = 0; chosen < 0 && k < faces_.size(); ++k) {
            LoadedFace* f = Fonts().Face(faces_[k], pixelSize);
            if (f && FT_Get_Char_Index(f->face, c) != 0) chosen = faces_[k];
        }
        // No face has the character, so it joins the current run and shows as that face's missing
        // glyph.
        if (chosen < 0) chosen = previous >= 0 ? previous : faces_.front();
        faceOf[i] = previous = chosen;
    }
    hb_buffer_t* buffer = hb_buffer_create();
    size_t runStart = 0;
    while (runStart < codePoints.size()) {
        size_t runEnd = runStart;
        while (runEnd < codePoints.size() && faceOf[runEnd] == faceOf[runStart]) ++runEnd;
        int face = faceOf[runStart];
        LoadedFace* f = Fonts().Face(face, pixelSize);
        uint32_t byteStart = codePoints[runStart].offset;
        uint32_t byteEnd = runEnd < codePoints.size() ? codePoints[runEnd].offset : static_cast<uint32_t>(text.size());
        if (f) {
            hb_buffer_clear_contents(buffer);
            // The whole text is passed with the run's range, so the shaper sees the neighbouring
            // characters as context and cluster values are byte offsets into the full text,
            // matching those from Decode.
            hb_buffer_add_utf8(buffer, text.data(), static_cast<int>(text.size()), byteStart,
                               static_cast<int>(byteEnd - byteStart));
            // Shaping needs a direction and script; they are worked out from each run's own
            // characters.
            hb_buffer_guess_segment_properties(buffer);
            hb_shape(f->shaper, buffer, nullptr, 0);
            unsigned count = 0;
            hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
            hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
            // The glyph count can differ from the character count. After shaping, the codepoint
            // field holds a glyph index of this face, not a Unicode value.
            for (unsigned g = 0; g < count; ++g) {
                glyphs.push_back({face,
                                  info[g].codepoint,
                                  info[g].cluster,
                                  pos[g].x_advance * kFromFixed,
                                  {pos[g].x_offset * kFromFixed, pos[g].y_offset * kFromFixed}});
            }
        } else {
            // Without a usable face, each character still gets an entry with its offset but no
            // width, so callers can match glyphs to text.
            for (size_t i = runStart; i < runEnd; ++i) glyphs.push_back({face, 0, codePoints[i].offset, 0, {0, 0}});
        }
        runStart = runEnd;
    }
    hb_buffer_destroy(buffer);
    return glyphs;
}

// Face and index must come from the same ShapedGlyph, since an index means nothing in another
// face. A failure returns the bitmap as constructed, without pixels.
GlyphBitmap Font::Rasterize(int face, uint32_t glyphIndex, int pixelSize) {
    GlyphBitmap bitmap;
    LoadedFace* f = Fonts().Face(face, pixelSize);
    if (!f || FT_Load_Glyph(f->face, glyphIndex, FT_LOAD_DEFAULT) != 0) return bitmap;
    if (FT_Render_Glyph(f->face->glyph, FT_RENDER_MODE_NORMAL) != 0) return bitmap;
    const FT_Bitmap& src = f->face->glyph->bitmap;
    bitmap.width = static_cast<int>(src.width);
    bitmap.height = static_cast<int>(src.rows);
    // Left is the distance from the pen to the first column, and top the distance from the
    // baseline up to the first row.
    bitmap.left = f->face->glyph->bitmap_left;
    bitmap.top = f->face->glyph->bitmap_top;
    bitmap.pixels.resize(static_cast<size_t>(bitmap.width) * bitmap.height);
    // FreeType reuses the glyph's storage on the next load, so the pixels are copied out. Source
    // rows are pitch bytes apart, which may exceed the width; the copy is packed, one coverage
    // byte per pixel.
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x)
            bitmap.pixels[static_cast<size_t>(y) * bitmap.width + x] = src.buffer[y * src.pitch + x];
    return bitmap;
}

}  // namespace eng
