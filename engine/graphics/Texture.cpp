/*
 * Holds pictures on the CPU side as pixels, as the bytes of their file, or as both. Decode keeps
 * the bytes and reads only the size; pixels() decodes on first use, and ReleasePixels drops
 * whatever the bytes can bring back. Update works the other way: it discards the bytes, which
 * leaves the pixels as the only source. Readers go through pixels() before touching pixels_, since
 * that vector may be empty at any time for a picture from a file.
 */
#include "engine/graphics/Texture.h"

#include "engine/core/Log.h"
#include "engine/graphics/Gpu.h"

#include <stb_image.h>

#include <algorithm>
#include <cstring>
#include <map>

namespace eng {

namespace {

int BytesPerPixel(TextureFormat format) {
    switch (format) {
        case TextureFormat::R8: return 1;
        case TextureFormat::R16F: return 2;
        case TextureFormat::RGBA16F: return 8;
        case TextureFormat::Depth16: return 2;
        case TextureFormat::Depth24: return 4;  // NOLINT(bugprone-branch-clone): one size per format
        case TextureFormat::RGBA8: return 4;
    }
    return 4;
}

}  // namespace

std::shared_ptr<Texture> Texture::Create(int width, int height, TextureFormat format, const void* pixels) {
    auto texture = std::shared_ptr<Texture>(new Texture());
    texture->width_ = std::max(width, 1);
    texture->height_ = std::max(height, 1);
    texture->format_ = format;
    size_t bytes = size_t(texture->width_) * texture->height_ * BytesPerPixel(format);
    texture->pixels_.assign(bytes, 0);
    // The caller's buffer must hold all of these bytes, with no padding between rows: 16 for a 2x2
    // RGBA8 picture.
    if (pixels) std::memcpy(texture->pixels_.data(), pixels, bytes);
    return texture;
}

// With neither pixels nor file bytes, pixels() stays empty, Update does nothing and GetPixel
// returns the clear colour.
std::shared_ptr<Texture> Texture::CreateGpuOnly(int width, int height, TextureFormat format) {
    auto texture = std::shared_ptr<Texture>(new Texture());
    texture->width_ = std::max(width, 1);
    texture->height_ = std::max(height, 1);
    texture->format_ = format;
    texture->mipmaps = false;
    texture->repeat = false;
    return texture;
}

std::shared_ptr<Texture> Texture::Decode(std::string_view bytes, const std::string& name) {
    // Only the size is read now: the pixels are decoded when first needed (most
    // often for the upload, after which they go again), so a scene's pictures
    // never all sit decoded at once while it loads.
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), int(bytes.size()), &width, &height,
                               &channels)) {
        Log::Error("Texture '{}' is no picture that can be read: {}", name, stbi_failure_reason());
        return nullptr;
    }
    auto texture = std::shared_ptr<Texture>(new Texture());
    texture->width_ = std::max(width, 1);
    texture->height_ = std::max(height, 1);
    texture->name = name;
    // The bytes are copied, so the caller's buffer may go once this returns. The format keeps its
    // RGBA8 default, which is what pixels() decodes to.
    texture->encoded_ = std::string(bytes);
    return texture;
}

const std::vector<uint8_t>& Texture::pixels() const {
    // Nothing to do when the pixels are here, when there is no file to decode, or when decoding
    // failed before; the last keeps a damaged picture from being decoded and logged on every call.
    if (!pixels_.empty() || encoded_.empty() || decodeFailed_) return pixels_;
    int width = 0, height = 0, channels = 0;
    // The final 4 asks for four channels whatever the file holds, so a 100x50 picture always takes
    // 20000 bytes.
    stbi_uc* decoded = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(encoded_.data()), int(encoded_.size()),
                                             &width, &height, &channels, 4);
    // The size from the header has already been given out and is used to index pixels_, so a
    // decoded picture of another size is refused.
    if (decoded && width == width_ && height == height_) {
        pixels_.assign(decoded, decoded + size_t(width) * size_t(height) * 4);
    } else {
        decodeFailed_ = true;
        Log::Error("Texture '{}' is damaged past its header ({}); it is drawn blank", name,
                   decoded ? "its size changed" : stbi_failure_reason());
    }
    stbi_image_free(decoded);
    return pixels_;
}

void Texture::ReleasePixels() {
    // Swapping with an empty vector gives the memory back, where clear() would keep the capacity
    // that cpuBytes() reports and Inspect tests. Pixels without file bytes stay, as nothing could
    // restore them.
    if (!encoded_.empty()) std::vector<uint8_t>().swap(pixels_);
}

std::shared_ptr<Texture> Texture::LoadResource(const ResourceFile& file) {
    auto bytes = file.ReadAll();
    if (!bytes) {
        Log::Error("Texture '{}' cannot be read", file.path);
        return nullptr;
    }
    return Decode(*bytes, file.path);
}

// Each name is made once and then shared, so a change to the returned texture reaches everyone who
// uses it.
std::shared_ptr<Texture> Texture::Builtin(std::string_view name) {
    static std::map<std::string, std::shared_ptr<Texture>, std::less<>> cache;
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    static const std::map<std::string, glm::u8vec4, std::less<>> kColours{
        {"white", {255, 255, 255, 255}}, {"black", {0, 0, 0, 255}},      {"grey", {128, 128, 128, 255}},
        {"gray", {128, 128, 128, 255}},  {"bump", {128, 128, 255, 255}}, {"clear", {0, 0, 0, 0}}};
    auto colour = kColours.find(name);
    // The recursion ends at once because "white" is in the table. The unknown name itself is not
    // cached.
    if (colour == kColours.end()) return Builtin("white");
    constexpr int kSize = 4;
    std::vector<glm::u8vec4> pixels(kSize * kSize, colour->second);
    auto texture = Create(kSize, kSize, TextureFormat::RGBA8, pixels.data());
    texture->name = std::string(name);
    texture->mipmaps = false;
    // The bump picture holds a direction, not a colour: decoded from sRGB, its 128 would read as
    // about 0.22 instead of 0.5 and tilt the normal.
    texture->srgb = name != "bump";
    cache.emplace(std::string(name), texture);
    return texture;
}

Texture::~Texture() { gpu::DeleteTexture(*this); }

void Texture::Update(int x, int y, int width, int height, const void* pixels) {
    // Calling pixels() first decodes a released picture while its bytes still exist; after the
    // next line, the part outside the region could not be recovered.
    if (this->pixels().empty() || !pixels) return;
    encoded_.clear();  // the file's bytes no longer tell these pixels
    int bpp = BytesPerPixel(format_);
    // Clip the region to the texture.
    int x0 = std::max(x, 0), y0 = std::max(y, 0);
    int x1 = std::min(x + width, width_), y1 = std::min(y + height, height_);
    if (x0 >= x1 || y0 >= y1) return;
    auto* src = static_cast<const uint8_t*>(pixels);
    for (int row = y0; row < y1; ++row) {
        // Skips the clipped part of the source, whose rows stay `width` pixels long. For x = -4
        // and width 10, x0 is 0 and x1 is 6, so each row is read from its fifth pixel.
        const uint8_t* from = src + (size_t(row - y) * width + (x0 - x)) * bpp;
        std::memcpy(&pixels_[(size_t(row) * width_ + x0) * bpp], from, size_t(x1 - x0) * bpp);
    }
    // Reached only when pixels were written, so a region wholly outside the texture causes no new
    // upload and is not counted.
    dirty = true;
    ++updates_;
}

Color Texture::GetPixel(int x, int y) const {
    if (pixels().empty() || x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
    // In a picture 4 pixels high, y = 0 reads row 3.
    int row = height_ - 1 - y;  // stored from the top
    size_t i = size_t(row) * width_ + x;
    if (format_ == TextureFormat::R8) {
        float v = pixels_[i] / 255.0f;
        return {v, v, v, 1};
    }
    // The float and depth formats have no reading here and give the clear colour, like a pixel
    // outside the picture.
    if (format_ != TextureFormat::RGBA8) return Color::Clear();
    const uint8_t* p = &pixels_[i * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

std::shared_ptr<Sprite> Sprite::LoadResource(const ResourceFile& file) {
    auto texture = Resources::Load<Texture>(file.path);
    if (!texture) return nullptr;
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = texture;
    // The sprite covers the whole picture; the size is known from the header, so this does not
    // decode it.
    sprite->rect = {0, 0, float(texture->width()), float(texture->height())};
    sprite->name = file.path;
    return sprite;
}

}  // namespace eng
