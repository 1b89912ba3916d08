/*
 * Draws enabled screen pictures and texts through Draw2D on the legacy layer. The components join
 * one shared list when enabled and leave it when disabled or destroyed; DrawAll filters that list,
 * sorts it by hierarchy path and queues each item. Both text functions lay the text out and pass
 * the glyphs to QueueLayout, which builds one mesh of atlas quads from them.
 */
#include "engine/ui/LegacyScreen.h"

#include "engine/graphics/Draw2D.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/World.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/HierarchyOrder.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiScreen.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
// Shown pictures and texts, kept by their enabling steps so that drawing
// them needs no walk of the whole scene.
EnabledList<Component>& ShownItems() {
    // A function-local static is built on first use, so the list exists before the first component
    // adds itself.
    static EnabledList<Component> items;
    return items;
}
}  // namespace

void ScreenTexture::OnEnable() { ShownItems().Add(this); }
void ScreenTexture::OnDisable() { ShownItems().Remove(this); }
// The list is walked as plain pointers, so destruction must take the item out too, not only
// disabling.
ScreenTexture::~ScreenTexture() { ShownItems().Remove(this); }
void ScreenText::OnEnable() { ShownItems().Add(this); }
void ScreenText::OnDisable() { ShownItems().Remove(this); }
ScreenText::~ScreenText() { ShownItems().Remove(this); }

COMPONENT(ScreenTexture, Component) {
    FIELD(pixelInset);
    FIELD(color);
    FIELD(texture);
}

COMPONENT(ScreenText, Component) {
    FIELD(text);
    FIELD(font);
    FIELD(fontSize);
    FIELD(color);
    FIELD(pixelOffset);
    FIELD(anchor);
}

void ScreenTexture::OnCreate() { UiSystem::EnsureInstalled(); }
void ScreenText::OnCreate() { UiSystem::EnsureInstalled(); }

// Tests the rectangle alone: neither the enabled flag nor the colour's alpha counts here.
bool ScreenTexture::HitTest(Vec2 screenPoint) const { return pixelInset.Contains(screenPoint); }

namespace LegacyScreen {

namespace {

// Clamps at draw time only, so the component's own colour field keeps a value such as alpha 1.2.
Color Clamped(const Color& c) {
    return {std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f), std::clamp(c.b, 0.0f, 1.0f),
            std::clamp(c.a, 0.0f, 1.0f)};
}

void QueueLayout(const TextLayout& layout, const Color& color, Vec2 topLeft, int layer) {
    UiMesh mesh;
    GlyphAtlas& atlas = GlyphAtlas::Get();
    for (const LaidGlyph& g : layout.glyphs) {
        const AtlasGlyph& glyph = atlas.Find(g.face, g.glyphIndex, layout.pixelSize);
        if (glyph.width == 0) continue;
        // The pen snaps to whole pixels before the glyph's offsets are added. A pen at (10.4,
        // 20.6) becomes (10, 21); with left 1, top 9, width 6 and height 11 the quad runs from
        // (11, 19) to (17, 30).
        Vec2 pen = glm::round(topLeft + g.pen);
        Vec2 hi(pen.x + glyph.left + glyph.width, pen.y + glyph.top);
        mesh.Quad({pen.x + glyph.left, hi.y - glyph.height}, hi, glyph.uvLo, glyph.uvHi, Clamped(color));
    }
    // Text without a visible glyph queues nothing and leaves the current layer alone.
    if (mesh.vertices.empty()) return;
    Draw2D::SetLayer(layer);
    Draw2D::Triangles(mesh.vertices, atlas.texture());
}

}  // namespace

void DrawTextInBox(std::string_view text, const TextSettings& settings, const Color& color, const Rect& box,
                   int layer) {
    TextSettings s = settings;
    // Layout takes only the box's size; its place enters as the top left corner, since y rises
    // upward and lines run down.
    s.box = box.Size();
    QueueLayout(LayOutText(text, s), color, {box.XMin(), box.YMax()}, layer);
}

void DrawText(std::string_view text, const std::string& font, int pixelSize, const Color& color, TextAnchor anchor,
              Vec2 at, int layer) {
    TextSettings s;
    s.font = font;
    s.pixelSize = pixelSize;
    s.alignment = anchor;
    s.wrap = false;
    // This first layout only measures the text; the glyphs drawn come from the second one below.
    TextLayout layout = LayOutText(text, s);
    // Place the laid-out extent so its anchor corner falls on `at`.
    int column = static_cast<int>(anchor) % 3, row = static_cast<int>(anchor) / 3;
    // For anchor value 5 (column 2, row 1) a text of 100 by 20 at (400, 300) gets its top left at
    // (300, 310), so the middle of its right edge sits on `at`.
    Vec2 topLeft(at.x - layout.size.x * 0.5f * static_cast<float>(column),
                 at.y + layout.size.y * 0.5f * static_cast<float>(row));
    // The anchor is already worked into topLeft, so aligning by it again could shift the glyphs
    // twice.
    s.alignment = TextAnchor::UpperLeft;
    QueueLayout(LayOutText(text, s), color, topLeft, layer);
}

void DrawAll() {
    struct Entry {
        Component* item;
        std::vector<int> path;
    };
    std::vector<Entry> shown;
    for (Component* c : ShownItems().items())
        if (c->IsActiveAndEnabled()) shown.push_back({c, HierarchyPath(*c)});
    // Paths compare element by element, {0} before {0, 2} before {1}; later entries are queued
    // after earlier ones.
    std::sort(shown.begin(), shown.end(), [](const Entry& a, const Entry& b) { return a.path < b.path; });
    Vec2 screen = UiScreen::Size();
    for (const Entry& e : shown) {
        if (auto* picture = dynamic_cast<ScreenTexture*>(e.item)) {
            Draw2D::SetLayer(UiSystem::kLegacyLayer);
            Draw2D::Quad(picture->pixelInset, Clamped(picture->color), picture->texture);
        } else if (auto* label = dynamic_cast<ScreenText*>(e.item)) {
            Vec3 p = label->object().position();
            // On a 1920 by 1080 screen an object at (0.5, 1) with offset (0, -20) puts the anchor
            // point at (960, 1060).
            Vec2 at = Vec2(p.x, p.y) * screen + label->pixelOffset;
            DrawText(label->text, label->font, label->fontSize, label->color, label->anchor, at,
                     UiSystem::kLegacyLayer);
        }
    }
}

}  // namespace LegacyScreen
}  // namespace eng
