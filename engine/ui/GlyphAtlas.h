#pragma once
// One single-channel texture holding every glyph drawn so far, packed in
// shelves. When it is full it starts empty again and its generation rises, so
// texts know to fetch their glyphs anew.
#include "engine/core/Maths.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace eng {

class Texture;

struct AtlasGlyph {
    Vec2 uvLo{0}, uvHi{0};  // v from the bottom of the texture
    int width = 0, height = 0;
    int left = 0, top = 0;  // from the pen to the bitmap's top left, y up
};

class GlyphAtlas {
public:
    static constexpr int kSize = 2048;

    static GlyphAtlas& Get();
    /// The glyph's place, rasterised on first use.
    const AtlasGlyph& Find(int face, uint32_t glyphIndex, int pixelSize);
    const std::shared_ptr<Texture>& texture();
    uint64_t generation() const { return generation_; }
    /// Coverage 0..255 at a texel from the top left (tests).
    uint8_t Coverage(int x, int y) const;

private:
    GlyphAtlas();
    void Clear();
    bool Place(int width, int height, int& x, int& y);

    std::shared_ptr<Texture> texture_;
    std::unordered_map<uint64_t, AtlasGlyph> glyphs_;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
    uint64_t generation_ = 1;
};

}  // namespace eng
