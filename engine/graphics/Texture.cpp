#include "engine/graphics/Texture.h"

#include <cstring>

namespace eng {

namespace {
size_t BytesPerPixel(TextureFormat f) { return f == TextureFormat::R8 ? 1 : f == TextureFormat::RGBA8 ? 4 : 8; }
}  // namespace

std::shared_ptr<Texture> Texture::LoadResource(const ResourceFile&) { return nullptr; }

std::shared_ptr<Texture> Texture::Create(int width, int height, TextureFormat format, const void* pixels) {
    auto t = std::make_shared<Texture>();
    t->width_ = width;
    t->height_ = height;
    t->format_ = format;
    t->pixels_.assign(static_cast<size_t>(width) * height * BytesPerPixel(format), 0);
    if (pixels) std::memcpy(t->pixels_.data(), pixels, t->pixels_.size());
    return t;
}

Texture::~Texture() = default;

void Texture::Update(int x, int y, int w, int h, const void* pixels) {
    size_t bpp = BytesPerPixel(format_);
    auto* src = static_cast<const uint8_t*>(pixels);
    for (int row = 0; row < h; ++row)
        std::memcpy(&pixels_[((static_cast<size_t>(y) + row) * width_ + x) * bpp], src + row * w * bpp, w * bpp);
    dirty = true;
}

std::shared_ptr<Sprite> Sprite::LoadResource(const ResourceFile&) { return nullptr; }

}  // namespace eng
