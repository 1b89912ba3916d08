#pragma once
// A text on a canvas: a font, a size in canvas units, a colour, alignment in
// its rectangle, wrapping, line spacing and optionally the largest size that
// fits. Glyphs are rasterised at the size they cover on screen, so text stays
// sharp on any canvas scale.
#include "engine/scene/Enum.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

#include <cstdint>
#include <string>

namespace eng {

KV_ENUM(HorizontalWrapMode, Wrap, Overflow);
KV_ENUM(VerticalWrapMode, Truncate, Overflow);

class Text : public Graphic {
public:
    std::string text;
    std::string font{"Play"};
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Overflow;
    float lineSpacing = 1;
    /// Picks the largest size from bestFitMaxSize down to bestFitMinSize that fits.
    bool bestFit = false;
    int bestFitMinSize = 10;
    int bestFitMaxSize = 40;

    const std::string& GetText() const { return text; }
    void SetText(std::string value) { text = std::move(value); }

    /// The layout for the current text and rectangle, in screen pixels.
    const TextLayout& Layout();
    int lineCount() { return static_cast<int>(Layout().lines.size()); }
    /// The size the text wants without wrapping (width) or at its width (height), canvas units.
    float preferredWidth();
    float preferredHeight();
    /// The size in canvas units that best fit chose (or fontSize).
    int shownFontSize();

    void Populate(UiMesh& mesh) override;

private:
    struct Key {
        std::string text, font;
        int fontSize;
        TextAnchor alignment;
        HorizontalWrapMode wrap;
        VerticalWrapMode vertical;
        float lineSpacing;
        bool bestFit;
        int minSize, maxSize;
        Vec2 box;
        float scale;
        bool operator==(const Key&) const = default;
    };
    Key CurrentKey();
    float PixelScale();
    TextSettings SettingsAt(int size, float scale, Vec2 box) const;

    Key key_{};
    bool laidOut_ = false;
    TextLayout layout_;
    int shownSize_ = 0;
};

}  // namespace eng
