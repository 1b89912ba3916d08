/*
 * Rasterises Draw2D's sorted triangle batches on the CPU into an array of colours, which can then
 * be probed for pixels or written out as a PNG. Painting walks each triangle's bounding box,
 * weighs the three vertices by edge functions, samples the texture and blends over what is already
 * there. Both the array and screen space have y running up from the bottom, whereas texture and
 * PNG rows run from the top, so sampling and saving each flip y. The PNG is built by hand in
 * memory from stored deflate blocks, with its own CRC and Adler checksums, and goes to disk in one
 * write.
 */
#include "tests/ui/SoftwareCanvas.h"

#include "engine/graphics/Draw2D.h"
#include "engine/graphics/Texture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace ui_testing {

using eng::Color;
using eng::Vec2;

namespace {

Color Sample(const eng::Texture* texture, Vec2 uv) {
    // With no texture the result is white, so the vertex colour passes through the multiplication
    // unchanged.
    if (!texture || texture->width() <= 0) return Color::White();
    // A uv of exactly 1 would index one past the last column, so it is clamped back to the edge
    // texel.
    int x = std::clamp(static_cast<int>(uv.x * texture->width()), 0, texture->width() - 1);
    // uv v runs from the bottom; rows are stored from the top.
    int y = std::clamp(static_cast<int>((1 - uv.y) * texture->height()), 0, texture->height() - 1);
    const auto& p = texture->pixels();
    if (texture->format() == eng::TextureFormat::R8) {
        float coverage = p[static_cast<size_t>(y) * texture->width() + x] / 255.0f;
        // A single-channel texture holds coverage, not grey: it becomes alpha on white, and the
        // vertex colour supplies the hue.
        return {1, 1, 1, coverage};
    }
    // Any format other than R8 is read as four bytes per texel, in red, green, blue, alpha order.
    size_t i = (static_cast<size_t>(y) * texture->width() + x) * 4;
    return {p[i] / 255.0f, p[i + 1] / 255.0f, p[i + 2] / 255.0f, p[i + 3] / 255.0f};
}

// The two shifts differ on purpose: a 45-degree diagonal through pixel centres would still hit the
// sample point if x and y moved by the same amount.
constexpr Vec2 kNudge{1.0f / 512, 1.0f / 1024};

// Twice the signed area of triangle a, b, p: positive when p lies left of a to b with y up, zero
// on the line, negative to the right.
float Edge(Vec2 a, Vec2 b, Vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

// Bitwise CRC-32, low bit first. It returns the running value without the closing inversion, which
// Chunk applies.
uint32_t Crc(const uint8_t* data, size_t size, uint32_t crc = 0xFFFFFFFFu) {
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        // `0u - (crc & 1u)` is all ones when the low bit is set and zero otherwise, so the
        // polynomial is mixed in without a branch.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc;
}

// Most significant byte first, as PNG fields and the zlib checksum both require.
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(v >> s));
}

// The length counts the data alone, while the CRC covers the type and the data. `type` must have
// at least four characters.
void Chunk(std::vector<uint8_t>& png, const char* type, const std::vector<uint8_t>& data) {
    PutU32(png, static_cast<uint32_t>(data.size()));
    std::vector<uint8_t> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    png.insert(png.end(), body.begin(), body.end());
    PutU32(png, Crc(body.data(), body.size()) ^ 0xFFFFFFFFu);
}

}  // namespace

SoftwareCanvas::SoftwareCanvas(int width, int height, Color background)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, background) {}

// Nothing is cleared first, so a second call blends on top of the first. Call it while Draw2D
// still holds the frame's batches.
void SoftwareCanvas::PaintDrawList() {
    for (const auto& batch : eng::Draw2D::SortedBatches()) {
        const auto& v = batch.vertices;
        for (size_t t = 0; t + 2 < v.size(); t += 3) {
            Vec2 a = v[t].position, b = v[t + 1].position, c = v[t + 2].position;
            float area = Edge(a, b, c);
            // A triangle with no area covers nothing, and the weights below divide by the area.
            if (std::abs(area) < 1e-9f) continue;
            float x0 = std::min({a.x, b.x, c.x}), x1 = std::max({a.x, b.x, c.x});
            float y0 = std::min({a.y, b.y, c.y}), y1 = std::max({a.y, b.y, c.y});
            if (batch.clipped) {
                x0 = std::max(x0, batch.clip.XMin());
                x1 = std::min(x1, batch.clip.XMax());
                y0 = std::max(y0, batch.clip.YMin());
                y1 = std::min(y1, batch.clip.YMax());
            }
            // Rounded outwards, then held to the image. A triangle wholly off screen gives an
            // empty range and the loops do not run.
            int px0 = std::max(0, static_cast<int>(std::floor(x0))),
                px1 = std::min(width_ - 1, static_cast<int>(std::ceil(x1)));
            int py0 = std::max(0, static_cast<int>(std::floor(y0))),
                py1 = std::min(height_ - 1, static_cast<int>(std::ceil(y1)));
            for (int y = py0; y <= py1; ++y) {
                for (int x = px0; x <= px1; ++x) {
                    // Nudged off the centre so a pixel on a shared diagonal belongs to one triangle only.
                    Vec2 p(x + 0.5f + kNudge.x, y + 0.5f + kNudge.y);
                    // The bounds were rounded outwards, so pixels just outside the clip edge still
                    // have to be rejected one by one.
                    if (batch.clipped && !batch.clip.Contains(p)) continue;
                    // Dividing by the signed area cancels the winding, so triangles of either
                    // direction are painted. For (0,0), (4,0), (0,2) the area is 8, and the point
                    // (1,1) gets weights 2/8, 2/8 and 4/8, which sum to 1.
                    float w0 = Edge(b, c, p) / area, w1 = Edge(c, a, p) / area, w2 = Edge(a, b, p) / area;
                    if (w0 < 0 || w1 < 0 || w2 < 0) continue;
                    Vec2 uv = v[t].uv * w0 + v[t + 1].uv * w1 + v[t + 2].uv * w2;
                    Color tint = v[t].color * w0 + v[t + 1].color * w1 + v[t + 2].color * w2;
                    Color src = Sample(batch.texture.get(), uv) * tint;
                    Color& dst = pixels_[static_cast<size_t>(y) * width_ + x];
                    float alpha = std::clamp(src.a, 0.0f, 1.0f);
                    // A source of 0.8 at alpha 0.25 over 0.4 gives 0.2 + 0.3 = 0.5. The result is
                    // stored opaque.
                    dst = {src.r * alpha + dst.r * (1 - alpha), src.g * alpha + dst.g * (1 - alpha),
                           src.b * alpha + dst.b * (1 - alpha), 1};
                }
            }
        }
    }
}

// Does no range check: x must be in 0..width-1 and y in 0..height-1. Count and SavePng keep to
// this through their loop limits.
Color SoftwareCanvas::At(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }

int SoftwareCanvas::Count(const eng::Rect& area, Color color, float tolerance) const {
    int count = 0;
    // The area is cut to the image and its far edges are exclusive, so {0, 0, 1280, 800} visits x
    // from 0 to 1279. Alpha is not compared.
    for (int y = std::max(0, static_cast<int>(area.YMin())); y < std::min(height_, static_cast<int>(area.YMax())); ++y)
        for (int x = std::max(0, static_cast<int>(area.XMin())); x < std::min(width_, static_cast<int>(area.XMax()));
             ++x) {
            Color c = At(x, y);
            if (std::abs(c.r - color.r) <= tolerance && std::abs(c.g - color.g) <= tolerance &&
                std::abs(c.b - color.b) <= tolerance)
                ++count;
        }
    return count;
}

// Returns false when the file cannot be opened or the write fails; it does not create the
// directory.
bool SoftwareCanvas::SavePng(const std::string& path) const {
    // Uncompressed deflate blocks: big files, but no library needed.
    std::vector<uint8_t> raw;
    for (int y = height_ - 1; y >= 0; --y) {
        // Each PNG row starts with a filter byte; 0 means the bytes are stored unfiltered.
        raw.push_back(0);
        for (int x = 0; x < width_; ++x) {
            Color c = At(x, y);
            for (float ch : {c.r, c.g, c.b})
                raw.push_back(static_cast<uint8_t>(std::lround(std::clamp(ch, 0.0f, 1.0f) * 255)));
        }
    }
    std::vector<uint8_t> z{0x78, 0x01};
    // A stored block gives its length in 16 bits, so this is the most one can hold.
    constexpr size_t kBlock = 65535;
    for (size_t i = 0; i < raw.size() || i == 0; i += kBlock) {
        size_t n = std::min(kBlock, raw.size() - i);
        // 1 marks the last block. With 100000 raw bytes, the first block takes 65535 with flag 0
        // and the second takes 34465 with flag 1.
        z.push_back(i + n >= raw.size() ? 1 : 0);
        // The length goes low byte first, followed by its complement, which decoders check.
        z.push_back(n & 0xFF);
        z.push_back(n >> 8);
        z.push_back(~n & 0xFF);
        z.push_back((~n >> 8) & 0xFF);
        z.insert(z.end(), raw.begin() + static_cast<long>(i), raw.begin() + static_cast<long>(i + n));
        if (n == 0) break;
    }
    // Adler-32 is taken over the uncompressed bytes, not over the blocks in `z`.
    uint32_t a = 1, b = 0;
    for (uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    PutU32(z, (b << 16) | a);
    std::vector<uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    PutU32(header, static_cast<uint32_t>(width_));
    PutU32(header, static_cast<uint32_t>(height_));
    // Eight bits per channel, colour type 2 (RGB without alpha), then the standard compression and
    // filter methods and no interlacing.
    header.insert(header.end(), {8, 2, 0, 0, 0});
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", z);
    Chunk(png, "IEND", {});
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return static_cast<bool>(file);
}

}  // namespace ui_testing
