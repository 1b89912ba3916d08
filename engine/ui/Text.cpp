/*
 * Lays out a string in screen pixels and turns the result into textured quads in local units.
 * Layout caches its result under a Key of the inputs, compared on each call, so the public fields
 * can be changed freely without marking anything dirty. Populate, shownFontSize and
 * preferredHeight all read that cached layout, while preferredWidth makes a separate unwrapped
 * one.
 */
#include "engine/ui/Text.h"

#include "engine/graphics/Texture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace eng {

COMPONENT(Text, Graphic) {
    FIELD(text);
    FIELD(font);
    FIELD(fontSize);
    FIELD(alignment);
    FIELD(horizontalOverflow);
    FIELD(verticalOverflow);
    FIELD(lineSpacing);
    FIELD(bestFit);
    FIELD(bestFitMinSize);
    FIELD(bestFitMaxSize);
}

float Text::PixelScale() {
    // Callers divide by this scale, so a nearly collapsed object counts as 1.
    float scale = std::abs(object().lossyScale().y);
    return scale > 1e-4f ? scale : 1.0f;
}

Text::Key Text::CurrentKey() {
    Vec2 box = rectTransform().rect().Size();  // lays out first, so the scale is this frame's
    // Aggregate initialisation: the order must match the fields of Key.
    return {text,    font,           fontSize,       alignment, horizontalOverflow, verticalOverflow, lineSpacing,
            bestFit, bestFitMinSize, bestFitMaxSize, box,       PixelScale()};
}

TextSettings Text::SettingsAt(int size, float scale, Vec2 box) const {
    TextSettings s;
    s.font = font;
    // Size 14 at scale 1.5 becomes 21 pixels; tiny scales still give at least 1.
    s.pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * scale)));
    s.lineSpacing = lineSpacing;
    s.alignment = alignment;
    s.wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    s.box = box * scale;
    return s;
}

const TextLayout& Text::Layout() {
    Key key = CurrentKey();
    if (laidOut_ && key == key_ && layout_.pixelSize > 0) return layout_;
    key_ = key;
    laidOut_ = true;
    shownSize_ = fontSize;
    layout_ = LayOutText(text, SettingsAt(fontSize, key.scale, key.box));
    if (bestFit) {
        Vec2 boxPixels = key.box * key.scale;
        // Each step is a full layout. The last attempt is kept even if it does not fit, so
        // bestFitMinSize is the fallback; std::max makes that size run once when the maximum is
        // below it.
        for (int size = std::max(bestFitMaxSize, bestFitMinSize); size >= bestFitMinSize; --size) {
            TextLayout attempt = LayOutText(text, SettingsAt(size, key.scale, key.box));
            shownSize_ = size;
            layout_ = std::move(attempt);
            bool fits = layout_.size.y <= boxPixels.y && layout_.size.x <= boxPixels.x + 0.5f;
            if (fits) break;
        }
    }
    return layout_;
}

int Text::shownFontSize() {
    Layout();
    return shownSize_;
}

float Text::preferredWidth() {
    rectTransform().Sync();
    float scale = PixelScale();
    TextSettings s = SettingsAt(fontSize, scale, Vec2(0));
    s.wrap = false;
    return LayOutText(text, s).size.x / scale;
}

float Text::preferredHeight() { return Layout().size.y / PixelScale(); }

void Text::Populate(UiMesh& mesh) {
    const TextLayout& layout = Layout();
    GlyphAtlas& atlas = GlyphAtlas::Get();
    // If this number changes during the loop, the uvs already fetched refer to the atlas's earlier
    // contents.
    uint64_t generation = atlas.generation();
    float toLocal = 1.0f / key_.scale;
    Rect area = rectTransform().rect();
    Vec2 topLeft(area.XMin(), area.YMax());
    Color tint = DrawColor();
    // y points up from the box's top, so a height of 50 at scale 2 puts the bottom at -100.
    float bottomLimit = -area.height * key_.scale;
    for (const LaidGlyph& g : layout.glyphs) {
        const AtlasGlyph& glyph = atlas.Find(g.face, g.glyphIndex, layout.pixelSize);
        if (glyph.width == 0) continue;
        Vec2 pen(std::round(g.pen.x), std::round(g.pen.y));  // whole pixels keep glyphs sharp
        Vec2 hi(pen.x + glyph.left + glyph.width, pen.y + glyph.top);
        Vec2 lo(pen.x + glyph.left, hi.y - glyph.height);
        // Cuts glyph by glyph, with one pixel of tolerance: at a limit of -100, a glyph reaching
        // -101 stays and one reaching -102 is dropped.
        if (verticalOverflow == VerticalWrapMode::Truncate && lo.y < bottomLimit - 1) continue;
        mesh.Quad(topLeft + lo * toLocal, topLeft + hi * toLocal, glyph.uvLo, glyph.uvHi, tint);
    }
    // A full atlas started anew while this text fetched glyphs: fetch them once more.
    if (atlas.generation() != generation) {
        // Discards everything in the mesh, so callers must pass it in empty.
        mesh.vertices.clear();
        Populate(mesh);
        return;
    }
    mesh.texture = atlas.texture();
}

}  // namespace eng
