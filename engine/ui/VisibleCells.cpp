#include "engine/ui/VisibleCells.h"

#include "engine/graphics/LookCache.h"
#include "engine/graphics/QualitySettings.h"
#include "engine/graphics/Texture.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace eng::visible_cells {

namespace {

// About this many cells across the longer side: fine enough to follow a soft
// ring's hole, coarse enough to keep the triangles few.
constexpr int kCellsAcross = 32;
constexpr int kMinCellTexels = 4;

struct Grid {
    int x0 = 0, y0 = 0;  // texels, from the bottom left
    int cell = 1;        // texels a side
    int columns = 0, rows = 0;
};

/// Reads alpha with the wrap the sampler uses, so a cell on an edge also
/// answers for what filtering fetches from the far side.
struct AlphaReader {
    const Texture& texture;
    const std::vector<uint8_t>& pixels;

    int Wrap(int i, int size) const {
        if (!texture.repeat) return std::clamp(i, 0, size - 1);
        return ((i % size) + size) % size;
    }
    bool AnyVisible(int xLo, int yLo, int xHi, int yHi) const {
        int w = texture.width(), h = texture.height();
        for (int y = yLo; y < yHi; ++y) {
            size_t row = size_t(h - 1 - Wrap(y, h)) * size_t(w);  // stored from the top
            for (int x = xLo; x < xHi; ++x)
                if (pixels[(row + size_t(Wrap(x, w))) * 4 + 3] != 0) return true;
        }
        return false;
    }
};

/// An edge of the grid as a fraction of the region; the outer edges exactly 0 and 1.
float Fraction(int texel, int index, int count, float start, float length) {
    if (index <= 0) return 0;
    if (index >= count) return 1;
    return std::clamp((float(texel) - start) / length, 0.0f, 1.0f);
}

struct Span {
    int first = 0, end = 0;  // cells, end excluded
    int rowStart = 0;
    bool operator==(const Span& o) const { return first == o.first && end == o.end; }
};

size_t CellIndex(const Grid& g, int row, int column) { return size_t(row) * size_t(g.columns) + size_t(column); }

std::vector<Span> RunsOf(const std::vector<bool>& visible, const Grid& g, int row) {
    std::vector<Span> runs;
    for (int c = 0; c < g.columns;) {
        if (!visible[CellIndex(g, row, c)]) {
            ++c;
            continue;
        }
        int start = c;
        while (c < g.columns && visible[CellIndex(g, row, c)]) ++c;
        runs.push_back({start, c, row});
    }
    return runs;
}

}  // namespace

std::vector<Rect> Find(const Texture& texture, const Rect& region, int reach) {
    std::vector<Rect> whole{{0, 0, 1, 1}};
    if (texture.format() != TextureFormat::RGBA8 || region.width <= 0 || region.height <= 0) return whole;
    const auto& pixels = texture.pixels();
    if (pixels.size() < size_t(texture.width()) * size_t(texture.height()) * 4) return whole;

    Grid g;
    g.x0 = int(std::floor(region.XMin()));
    g.y0 = int(std::floor(region.YMin()));
    int width = int(std::ceil(region.XMax())) - g.x0, height = int(std::ceil(region.YMax())) - g.y0;
    g.cell = std::max(kMinCellTexels, (std::max(width, height) + kCellsAcross - 1) / kCellsAcross);
    g.columns = (width + g.cell - 1) / g.cell;
    g.rows = (height + g.cell - 1) / g.cell;

    AlphaReader reader{texture, pixels};
    std::vector<bool> visible(size_t(g.columns) * size_t(g.rows));
    size_t shown = 0;
    for (int r = 0; r < g.rows; ++r)
        for (int c = 0; c < g.columns; ++c) {
            int xLo = g.x0 + c * g.cell, yLo = g.y0 + r * g.cell;
            bool any = reader.AnyVisible(xLo - reach, yLo - reach, std::min(xLo + g.cell, g.x0 + width) + reach,
                                         std::min(yLo + g.cell, g.y0 + height) + reach);
            visible[CellIndex(g, r, c)] = any;
            shown += any;
        }
    if (shown == visible.size()) return whole;

    // Runs of shown cells in each row; a run repeated in the next row grows upwards.
    std::vector<Rect> out;
    auto close = [&](const Span& s, int rowEnd) {
        out.push_back(Rect::MinMax(Fraction(g.x0 + s.first * g.cell, s.first, g.columns, region.x, region.width),
                                   Fraction(g.y0 + s.rowStart * g.cell, s.rowStart, g.rows, region.y, region.height),
                                   Fraction(g.x0 + s.end * g.cell, s.end, g.columns, region.x, region.width),
                                   Fraction(g.y0 + rowEnd * g.cell, rowEnd, g.rows, region.y, region.height)));
    };
    std::vector<Span> open;
    for (int r = 0; r < g.rows; ++r) {
        std::vector<Span> runs = RunsOf(visible, g, r);
        for (auto& run : runs) {
            auto same = std::find(open.begin(), open.end(), run);
            if (same != open.end()) run.rowStart = same->rowStart;
        }
        for (const auto& span : open)
            if (std::find(runs.begin(), runs.end(), span) == runs.end()) close(span, r);
        open = std::move(runs);
    }
    for (const auto& span : open) close(span, g.rows);
    return out;
}

const std::vector<Rect>& Of(const std::shared_ptr<Sprite>& sprite) {
    static LookCache<Sprite, std::tuple<const Texture*, Rect, int>, std::vector<Rect>> cache;
    static const std::vector<Rect> whole{{0, 0, 1, 1}};
    // Pictures changed in memory (video frames) would have to be read again at each change.
    if (!sprite || !sprite->texture || sprite->texture->updates() > 0) return whole;
    Texture& texture = *sprite->texture;
    int reach = QualitySettings::filterReach();
    return cache.Get(sprite, {&texture, sprite->rect, reach},
                     [&] { return texture.Inspect([&](const Texture& t) { return Find(t, sprite->rect, reach); }); });
}

}  // namespace eng::visible_cells
