/*
 * Packs rasterised glyphs into one texture, left to right on shelves, and remembers where each
 * went. A lookup that misses rasterises, places and uploads the glyph, then caches its uv
 * rectangle. The shelf cursor, the map and the texels describe the same packing, so they are reset
 * together.
 */
#include "engine/ui/GlyphAtlas.h"

#include "engine/graphics/Texture.h"
#include "engine/ui/Font.h"

#include <vector>

namespace eng {

namespace {

// A texel of space around each glyph keeps filtering from bleeding neighbours in.
constexpr int kPadding = 1;

// Face takes the top 8 bits, size bits 32 to 47 and glyph the low 32, so a face must stay below
// 256 for keys to be unique. Face 1, size 16, glyph 5 gives 0x0100001000000005.
uint64_t Key(int face, uint32_t glyph, int size) {
    return (static_cast<uint64_t>(face) << 56) | (static_cast<uint64_t>(size & 0xFFFF) << 32) | glyph;
}

}  // namespace

GlyphAtlas& GlyphAtlas::Get() {
    static GlyphAtlas atlas;
    return atlas;
}

GlyphAtlas::GlyphAtlas() {
    texture_ = Texture::Create(kSize, kSize, TextureFormat::R8);
    texture_->name = "UI glyphs";
    texture_->mipmaps = false;
    texture_->repeat = false;
}

const std::shared_ptr<Texture>& GlyphAtlas::texture() { return texture_; }

void GlyphAtlas::Clear() {
    // An upload covers only the glyph's own box, so old coverage would otherwise linger in the
    // padding.
    std::vector<uint8_t> zeros(static_cast<size_t>(kSize) * kSize, 0);
    texture_->Update(0, 0, kSize, kSize, zeros.data());
    glyphs_.clear();
    shelfX_ = shelfY_ = shelfHeight_ = 0;
    ++generation_;
}

bool GlyphAtlas::Place(int width, int height, int& x, int& y) {
    if (width + kPadding > kSize || height + kPadding > kSize) return false;
    if (shelfX_ + width + kPadding > kSize) {
        shelfY_ += shelfHeight_;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    if (shelfY_ + height + kPadding > kSize) return false;
    x = shelfX_;
    y = shelfY_;
    shelfX_ += width + kPadding;
    shelfHeight_ = std::max(shelfHeight_, height + kPadding);
    return true;
}

// The reference survives later insertions but not a Clear, which a later miss may trigger.
const AtlasGlyph& GlyphAtlas::Find(int face, uint32_t glyphIndex, int pixelSize) {
    uint64_t key = Key(face, glyphIndex, pixelSize);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    GlyphBitmap bitmap = Font::Rasterize(face, glyphIndex, pixelSize);
    AtlasGlyph glyph{{0, 0}, {0, 0}, bitmap.width, bitmap.height, bitmap.left, bitmap.top};
    int x = 0, y = 0;
    if (bitmap.width > 0 && bitmap.height > 0) {
        if (!Place(bitmap.width, bitmap.height, x, y)) {
            Clear();
            // A glyph too big for an empty atlas is cached blank, so asking again does not clear
            // everything once more.
            if (!Place(bitmap.width, bitmap.height, x, y)) return glyphs_[key] = AtlasGlyph{};
        }
        texture_->Update(x, y, bitmap.width, bitmap.height, bitmap.pixels.data());
        float size = static_cast<float>(kSize);
        // Rows are stored from the top; uv v runs from the bottom.
        glyph.uvLo = {x / size, 1 - (y + bitmap.height) / size};
        glyph.uvHi = {(x + bitmap.width) / size, 1 - y / size};
    }
    return glyphs_[key] = glyph;
}

uint8_t GlyphAtlas::Coverage(int x, int y) const {
    const auto& pixels = texture_->pixels();
    size_t index = static_cast<size_t>(y) * kSize + x;
    return index < pixels.size() ? pixels[index] : 0;
}

}  // namespace eng
