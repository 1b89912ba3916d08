// Text: glyph coverage in the game's five languages, kerning, wrapping.
#include "engine/ui/Font.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "tests/ui/UiFixture.h"

using namespace eng;

namespace {

struct Sample {
    const char* language;
    const char* text;
};

const Sample kSamples[] = {
    {"English", "Mission complete — the quarry is clear. Wave 3 of 5: hold the line!"},
    {"Russian", "Миссия выполнена — карьер зачищен. Волна 3 из 5: держите строй!"},
    {"Brazilian Portuguese", "Missão concluída — a pedreira está limpa. Ação, coração, à vista: três ondas!"},
    {"Japanese", "任務完了 — 採石場は制圧された。第三波に備えよ、隊列を崩すな！"},
    {"Turkish", "Görev tamamlandı — taş ocağı temizlendi. Dalga 3/5: hattı tutun, İstanbul'a dönüş yok!"},
};

// `begin` and `end` are byte offsets into the UTF-8 text, with `end` exclusive.
std::string LineText(std::string_view text, const TextLine& line) {
    return std::string(text.substr(line.begin, line.end - line.begin));
}

TextSettings Box(float width, const char* font = "Play", int size = 20) {
    TextSettings s;
    s.font = font;
    s.pixelSize = size;
    // The height is far more than these tests' lines need, so width alone decides the wrapping.
    s.box = {width, 1000};
    return s;
}

}  // namespace

TEST(Fonts, EveryCharacterOfEachLanguageHasAGlyphInBodyAndHeadingFonts) {
    for (const char* fontName : {"Play", "Bebas Neue"}) {
        auto font = Font::Get(fontName);
        for (const Sample& s : kSamples) {
            for (const ShapedGlyph& g : font->Shape(s.text, 24))
                EXPECT_NE(g.glyphIndex, 0u) << fontName << ", " << s.language << ": no glyph at byte " << g.cluster;
        }
    }
    // Japanese comes from the fallback face; Latin and Cyrillic from the font itself.
    auto play = Font::Get("Play");
    auto glyphs = play->Shape("A任", 24);
    ASSERT_EQ(glyphs.size(), 2u);
    // Both characters are shaped in one call, so a single run has to be able to mix faces.
    EXPECT_NE(glyphs[0].face, glyphs[1].face);
}

TEST(Fonts, ShapingAppliesTheFontsKerning) {
    for (const char* fontName : {"Play", "Bebas Neue"}) {
        auto font = Font::Get(fontName);
        float kerned = 0;
        for (const char* pair : {"AV", "To", "LT", "Ty"}) {
            auto together = font->Shape(pair, 48);
            // Each letter is shaped alone, where no neighbour can kern it; whatever the pair loses
            // when shaped together is the kerning.
            float apart = font->Shape(std::string(1, pair[0]), 48)[0].advance +
                          font->Shape(std::string(1, pair[1]), 48)[0].advance;
            // Keeps the largest saving, since a font need not kern every pair: advances of 60
            // apart and 56 together would count as 4. Reading together[1] relies on the pair
            // staying two glyphs.
            kerned = std::max(kerned, apart - (together[0].advance + together[1].advance));
        }
        EXPECT_GT(kerned, 1.0f) << fontName << " shows no kerning";
    }
}

TEST(Fonts, GlyphsAreRasterisedIntoTheAtlas) {
    auto glyphs = Font::Get("Play")->Shape("Ж", 32);
    ASSERT_EQ(glyphs.size(), 1u);
    const AtlasGlyph& g = GlyphAtlas::Get().Find(glyphs[0].face, glyphs[0].glyphIndex, 32);
    ASSERT_GT(g.width, 10);
    ASSERT_GT(g.height, 10);
    int covered = 0;
    // v runs from the bottom and atlas rows from the top, so the glyph's first row comes from its
    // upper v: a uvHi.y of 0.75 starts a quarter of the way down.
    int x0 = static_cast<int>(g.uvLo.x * GlyphAtlas::kSize), y0 = static_cast<int>((1 - g.uvHi.y) * GlyphAtlas::kSize);
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x) covered += GlyphAtlas::Get().Coverage(x0 + x, y0 + y) > 128;
    // Counts texels more than half covered. A fifth of the box is a loose floor that a blank or
    // nearly blank glyph fails.
    EXPECT_GT(covered, g.width * g.height / 5);
}

TEST(TextWrapping, LinesStayWithinTheWidthAndBreakAtSpacesOrBetweenJapaneseCharacters) {
    for (const Sample& s : kSamples) {
        TextLayout layout = LayOutText(s.text, Box(220));
        EXPECT_GE(layout.lines.size(), 3u) << s.language;
        std::string joined;
        for (const TextLine& line : layout.lines) {
            // Half a pixel of slack lets rounding in the summed advances pass.
            EXPECT_LE(line.width, 220.5f) << s.language;
            std::string text = LineText(s.text, line);
            EXPECT_FALSE(text.empty()) << s.language;
            EXPECT_NE(text.front(), ' ') << s.language;
            // Closing marks never start a line.
            EXPECT_FALSE(text.starts_with("。") || text.starts_with("、") || text.starts_with("！")) << text;
            joined += text;
        }
        // Nothing but the spaces at the breaks is lost.
        std::string expected = s.text;
        // Spaces are taken out of both sides, so it makes no difference whether a line keeps or
        // drops the space it broke at.
        std::erase(expected, ' ');
        std::erase(joined, ' ');
        EXPECT_EQ(joined, expected) << s.language;
    }
}

TEST(TextWrapping, NewlinesLongWordsAndOverflow) {
    struct Case {
        const char* text;
        float width;
        bool wrap;
        size_t lines;
    };
    // Two newlines in a row make an empty line of their own: "One", "Two", "", "Four". Empty text
    // still has one line, and with wrapping off a line may run past its box.
    const Case cases[] = {
        {"One\nTwo\n\nFour", 1000, true, 4},
        {"Supercalifragilistic", 60, true, 0},  // 0: more than one, each within the width
        {"A line that would wrap", 40, false, 1},
        {"", 100, true, 1},
    };
    for (const Case& c : cases) {
        TextSettings s = Box(c.width);
        s.wrap = c.wrap;
        TextLayout layout = LayOutText(c.text, s);
        if (c.lines) {
            EXPECT_EQ(layout.lines.size(), c.lines) << c.text;
        } else {
            // Where the break falls inside the long word depends on glyph widths, so this checks
            // the limits instead of a fixed count.
            EXPECT_GT(layout.lines.size(), 1u) << c.text;
            for (auto& line : layout.lines) EXPECT_LE(line.width, c.width + 0.5f) << c.text;
        }
    }
}

TEST(TextWrapping, AlignmentPlacesLinesInTheBox) {
    TextSettings s = Box(400);
    // A height of 100 leaves room around the single line, so middle and upper alignment end up
    // clearly apart.
    s.box.y = 100;
    s.alignment = TextAnchor::MiddleRight;
    TextLayout right = LayOutText("Wave", s);
    s.alignment = TextAnchor::UpperLeft;
    TextLayout left = LayOutText("Wave", s);
    ASSERT_FALSE(right.glyphs.empty());
    // The line's right end touches the box edge, so its first pen position is the box width less
    // the line width.
    EXPECT_NEAR(right.glyphs[0].pen.x, 400 - right.lines[0].width, 0.5f);
    EXPECT_FLOAT_EQ(left.glyphs[0].pen.x, 0);
    EXPECT_LT(right.glyphs[0].pen.y, left.glyphs[0].pen.y - 20);  // lower in the box
}

class TextComponent : public ui_testing::UiTest {};

TEST_F(TextComponent, ReadsAndWritesItsTextAndBestFitShrinksToFit) {
    Canvas* canvas = MakeCanvas();
    RectTransform& r = Element(canvas->object(), "Message", {0, 0}, {200, 60});
    auto* text = r.object().AddComponent<Text>();
    text->SetText("Миссия выполнена — карьер зачищен.");
    EXPECT_EQ(text->GetText(), "Миссия выполнена — карьер зачищен.");
    text->fontSize = 20;
    // fontSize was written as a plain field with no frame run since, so lineCount() has to reflect
    // the new size straight away.
    EXPECT_EQ(text->lineCount(), 2);
    text->bestFit = true;
    text->bestFitMinSize = 8;
    text->bestFitMaxSize = 60;
    // At the largest permitted size the sentence cannot fit a 200x60 box, so best fit must settle
    // lower, and the height below must then stay within the box.
    EXPECT_LT(text->shownFontSize(), 60);
    EXPECT_LE(text->preferredHeight(), 60);
    // At twice the canvas scale the glyphs are rasterised twice as large.
    canvas->scaleFactor = 2;
    // Best fit goes off again so that the size comes from fontSize: 20 units at scale 2 are 40
    // pixels.
    text->bestFit = false;
    EXPECT_EQ(text->Layout().pixelSize, 40);
}
