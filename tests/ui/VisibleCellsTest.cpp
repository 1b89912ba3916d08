// Big, mostly clear overlays are drawn only where their picture can show.
#include "engine/graphics/Texture.h"
#include "engine/ui/VisibleCells.h"
#include "tests/ui/SoftwareCanvas.h"
#include "tests/ui/UiFixture.h"

#include <cmath>

using namespace eng;
using ui_testing::SoftwareCanvas;

namespace {

// Side length in texels of the square test pictures. The loops, the centre of the ring and the
// scaling in Covering all use it, so they change together.
constexpr int kSize = 64;
// How many texels around a visible one must still be drawn. It is handed to Find and also sets the
// neighbourhood that the first test checks.
constexpr int kReach = 2;

/// Rows from the top; `alpha(x, y)` with y from the bottom.
template <class F>
std::shared_ptr<Texture> Picture(F alpha) {
    // Every byte starts at 255, so the picture is white and only the alpha written below varies.
    std::vector<uint8_t> rgba(size_t(kSize * kSize * 4), 255);
    // The row is flipped because the bytes run from the top while y counts from the bottom. Texel
    // (0, 0) goes to row 63, so its alpha is byte (63 * 64 + 0) * 4 + 3 = 16131.
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) rgba[(size_t(kSize - 1 - y) * kSize + size_t(x)) * 4 + 3] = alpha(x, y);
    auto texture = Texture::Create(kSize, kSize, TextureFormat::RGBA8, rgba.data());
    // With wrapping off, texels at one edge have no neighbours at the opposite edge. The repeat
    // test switches it back on for its second half.
    texture->repeat = false;
    return texture;
}

/// A soft ring like the hurt overlay's: clear in the middle and at the corners.
uint8_t Ring(int x, int y) {
    // Distance from the centre, measured at the middle of the texel and in units of half the
    // picture. Texel (32, 32) gives about 0.02 and the corner (0, 0) about 1.39, so both fall
    // outside the ring.
    float r = std::hypot(float(x) + 0.5f - kSize / 2.0f, float(y) + 0.5f - kSize / 2.0f) / (kSize / 2.0f);
    // Alpha climbs from 40 at the inner rim towards 110 at the outer one; r = 0.75 gives 80.
    // Inside the ring it is never 0, so comparing with 0 separates visible texels from clear ones.
    return r > 0.55f && r < 0.9f ? uint8_t(40 + 200 * (r - 0.55f)) : 0;
}

// Counts the parts that hold a point given in texels. Parts are fractions of the picture, hence
// the scaling by kSize. The lower edges count and the upper ones do not, so a point on the border
// shared by two touching parts is counted once.
int Covering(const std::vector<Rect>& parts, Vec2 texel) {
    int n = 0;
    for (const Rect& p : parts)
        if (texel.x >= p.XMin() * kSize && texel.x < p.XMax() * kSize && texel.y >= p.YMin() * kSize &&
            texel.y < p.YMax() * kSize)
            ++n;
    return n;
}

}  // namespace

TEST(VisibleCells, EveryTexelNearAVisibleOneIsDrawnOnceAndTheClearMiddleIsLeftOut) {
    auto texture = Picture(Ring);
    auto parts = visible_cells::Find(*texture, {0, 0, kSize, kSize}, kReach);
    float area = 0;
    // The widths and heights are fractions, so the whole picture would add up to 1 and a sum below
    // 0.9 means something was left out.
    for (const Rect& p : parts) area += p.width * p.height;
    EXPECT_LT(area, 0.9f);
    EXPECT_EQ(Covering(parts, {kSize / 2.0f, kSize / 2.0f}), 0);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            int n = Covering(parts, {x + 0.5f, y + 0.5f});
            // This holds for clear texels too. Where two parts overlapped, a translucent picture
            // would be blended twice and look too strong.
            EXPECT_LE(n, 1) << "parts overlap at " << x << "," << y;
            // A clear texel may be covered or not, depending on its neighbours, so nothing more is
            // asked of it here.
            if (Ring(x, y) == 0) continue;
            for (int dy = -kReach; dy <= kReach; ++dy)
                for (int dx = -kReach; dx <= kReach; ++dx) {
                    int sx = x + dx, sy = y + dy;
                    // The picture does not repeat, so neighbours beyond its edge do not exist and
                    // need no part.
                    if (sx < 0 || sy < 0 || sx >= kSize || sy >= kSize) continue;
                    EXPECT_EQ(Covering(parts, {sx + 0.5f, sy + 0.5f}), 1) << "near " << x << "," << y;
                }
        }
}

TEST(VisibleCells, PicturesWithNothingToLeaveOutOrNothingToShow) {
    const std::vector<Rect> whole{{0, 0, 1, 1}};
    EXPECT_EQ(visible_cells::Find(*Picture([](int, int) { return 255; }), {0, 0, kSize, kSize}, kReach), whole);
    EXPECT_TRUE(visible_cells::Find(*Picture([](int, int) { return 0; }), {0, 0, kSize, kSize}, kReach).empty());
    // A one-channel texture has no alpha to judge by, so even one filled with zeros must come back
    // whole instead of empty.
    std::vector<uint8_t> coverage(size_t(kSize * kSize), 0);
    EXPECT_EQ(visible_cells::Find(*Texture::Create(kSize, kSize, TextureFormat::R8, coverage.data()),
                                  {0, 0, kSize, kSize}, kReach),
              whole);
    // A sprite out of an atlas answers for its own region only.
    auto corner = Picture([](int x, int y) { return x < 8 && y < 8 ? 255 : 0; });
    // The opaque texels end at x = 8 and the region starts at x = 32, far beyond the reach of 2,
    // so this region has nothing to show.
    EXPECT_TRUE(visible_cells::Find(*corner, {32, 32, 32, 32}, kReach).empty());
}

TEST(VisibleCells, ARepeatingPictureShowsAtOneEdgeWhatItHoldsAtTheOther) {
    auto rightColumn = Picture([](int x, int) { return x == kSize - 1 ? 255 : 0; });
    // Without repeating, column 0 is 63 texels away from the only visible column and stays
    // undrawn.
    EXPECT_EQ(Covering(visible_cells::Find(*rightColumn, {0, 0, kSize, kSize}, kReach), {0.5f, 30}), 0);
    rightColumn->repeat = true;  // filtering fetches the right column at the left edge
    EXPECT_EQ(Covering(visible_cells::Find(*rightColumn, {0, 0, kSize, kSize}, kReach), {0.5f, 30}), 1);
}

namespace {
class PartDrawing : public ui_testing::UiTest {};
}  // namespace

TEST_F(PartDrawing, AnEnlargedOverlayPaintsAsTheWholeQuadWouldAndASmallOneStaysOneQuad) {
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = Picture(Ring);
    sprite->rect = {0, 0, kSize, kSize};
    Canvas* canvas = MakeCanvas();
    // The image is ten times as wide and high as the 64-texel picture. Its tint has an alpha of
    // 0.8, so the result depends on blending with the background.
    Image* image = ImageAt(canvas->object(), "Overlay", {0, 0}, {640, 640}, {1, 0.2f, 0.1f, 0.8f});
    image->sprite = sprite;
    Input::BeginFrame(kFrame);
    world().Frame(kFrame);
    auto batches = Draw2D::SortedBatches();
    ASSERT_EQ(batches.size(), 1u);
    // One quad is two triangles, or six vertices; more than six shows that the picture was split.
    EXPECT_GT(batches[0].vertices.size(), 6u);
    SoftwareCanvas parts(1280, 800, {0.2f, 0.3f, 0.4f, 1});
    parts.PaintDrawList();
    // The list must be emptied before the reference quad is queued, or the second canvas would
    // paint the parts as well.
    Draw2D::Clear();

    // The reference is the same picture as one quad, placed where a centred image lands: (1280 -
    // 640) / 2 = 320 and (800 - 640) / 2 = 80.
    Draw2D::Quad({320, 80, 640, 640}, {1, 0.2f, 0.1f, 0.8f}, sprite->texture);
    SoftwareCanvas whole(1280, 800, {0.2f, 0.3f, 0.4f, 1});
    whole.PaintDrawList();
    Draw2D::Clear();
    int differing = 0;
    for (int y = 0; y < 800; ++y)
        for (int x = 0; x < 1280; ++x) {
            Color a = parts.At(x, y), b = whole.At(x, y);
            // The comparison is evaluated before the addition, so this adds 1 for each pixel whose
            // summed channel difference exceeds the tolerance.
            differing += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 1e-5f;
        }
    EXPECT_EQ(differing, 0);

    // Smaller than the picture (mips may blend cells), or too small to be worth the triangles.
    for (Vec2 size : {Vec2(32, 32), Vec2(100, 100)}) {
        RectTransform::Of(image->object()).sizeDelta = size;
        Input::BeginFrame(kFrame);
        world().Frame(kFrame);
        batches = Draw2D::SortedBatches();
        ASSERT_EQ(batches.size(), 1u);
        EXPECT_EQ(batches[0].vertices.size(), 6u) << size.x;
        Draw2D::Clear();
    }
}

TEST_F(PartDrawing, APictureChangedInMemoryIsDrawnWhole) {
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = Picture(Ring);
    sprite->rect = {0, 0, kSize, kSize};
    Image* image = ImageAt(MakeCanvas()->object(), "Overlay", {0, 0}, {640, 640}, {1, 1, 1, 1});
    image->sprite = sprite;
    // Runs one frame and returns the vertex count of its first batch, then clears the list so that
    // calls do not add up. With no batch at all, at(0) throws and the test fails.
    auto drawnVertices = [&] {
        Input::BeginFrame(kFrame);
        world().Frame(kFrame);
        size_t n = Draw2D::SortedBatches().at(0).vertices.size();
        Draw2D::Clear();
        return n;
    };
    // This frame has to run before the update, so that the picture has already been drawn in parts
    // when its pixels change.
    EXPECT_GT(drawnVertices(), 6u);
    // The clear middle fills in: what was left out last frame must show now.
    std::vector<uint8_t> opaque(size_t(kSize * kSize * 4), 255);
    // The same texture object gets new pixels, so a result remembered for the object alone would
    // still leave the middle out.
    sprite->texture->Update(0, 0, kSize, kSize, opaque.data());
    EXPECT_EQ(drawnVertices(), 6u);
}
