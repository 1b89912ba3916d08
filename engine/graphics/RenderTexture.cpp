/*
 * Creates off-screen render targets and reads their pixels back as RGBA8 bytes. Create records
 * size and formats and adds an optional depth texture; both readers go through
 * gpu::EnsureFramebuffer first, because ReadRegion binds the framebuffer without checking it.
 */
#include "engine/graphics/RenderTexture.h"

#include "engine/graphics/Gpu.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>

namespace eng {

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height, int depthBits, TextureFormat format) {
    auto target = std::shared_ptr<RenderTexture>(new RenderTexture());
    target->width_ = std::max(width, 1);
    target->height_ = std::max(height, 1);
    target->format_ = format;
    target->mipmaps = false;
    target->repeat = false;
    // Requests snap to what is offered: above 16 gives 24, 1 to 16 gives 16, and 0 or less gives
    // no depth texture.
    target->depthBits_ = depthBits > 16 ? 24 : (depthBits > 0 ? 16 : 0);
    if (target->depthBits_) {
        target->depth_ = Texture::CreateGpuOnly(
            target->width_, target->height_, target->depthBits_ > 16 ? TextureFormat::Depth24 : TextureFormat::Depth16);
        target->depth_->linearFilter = false;
    }
    return target;
}

RenderTexture::~RenderTexture() { gpu::DeleteFramebuffer(*this); }

bool RenderTexture::SupportsFormat(TextureFormat format) {
    if (!gpu::Context()) return false;
    switch (format) {
        case TextureFormat::RGBA8:
        case TextureFormat::R8: return true;  // colour-renderable in every ES 3.0 device
        case TextureFormat::RGBA16F:
        case TextureFormat::R16F: {
            // The answer belongs to one GL context and is asked again when the context changes.
            // Context 0 has returned above, so the first call here always checks.
            static unsigned checkedIn = 0;
            static bool halfFloat = false;
            if (checkedIn != gpu::Context()) {
                checkedIn = gpu::Context();
                halfFloat = gpu::HasExtension("GL_EXT_color_buffer_half_float") ||
                            gpu::HasExtension("GL_EXT_color_buffer_float");
            }
            return halfFloat;
        }
        case TextureFormat::Depth16:
        case TextureFormat::Depth24: return false;
    }
    return false;
}

namespace {

/// Reads a region as RGBA8; half-float targets are read as floats and clamped.
std::vector<uint8_t> ReadRegion(const RenderTexture& target, int x, int y, int width, int height) {
    std::vector<uint8_t> out(size_t(width) * height * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, target.glFramebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    bool halfFloat = target.format() == TextureFormat::RGBA16F || target.format() == TextureFormat::R16F;
    if (halfFloat) {
        std::vector<float> floats(out.size());
        glReadPixels(x, y, width, height, GL_RGBA, GL_FLOAT, floats.data());
        // Values outside 0..1 are cut off, not scaled: 1.7 becomes 255, and 0.5 becomes 128.
        for (size_t i = 0; i < out.size(); ++i)
            out[i] = uint8_t(std::lround(std::clamp(floats[i], 0.0f, 1.0f) * 255.0f));
    } else {
        glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
    }
    gpu::BindTarget(nullptr);
    return out;
}

}  // namespace

// Rows run from the bottom of the picture up, as glReadPixels delivers them. The result is empty
// when no framebuffer can be had.
std::vector<uint8_t> RenderTexture::ReadPixels() const {
    auto& self = const_cast<RenderTexture&>(*this);
    if (!gpu::EnsureFramebuffer(self)) return {};
    return ReadRegion(*this, 0, 0, width_, height_);
}

glm::u8vec4 RenderTexture::ReadPixel(int x, int y) const {
    auto& self = const_cast<RenderTexture&>(*this);
    // Failure and a position outside the target both give four zeros, which a caller cannot tell
    // from a clear black pixel.
    if (!gpu::EnsureFramebuffer(self) || x < 0 || y < 0 || x >= width_ || y >= height_) return glm::u8vec4(0);
    auto bytes = ReadRegion(*this, x, y, 1, 1);
    return {bytes[0], bytes[1], bytes[2], bytes[3]};
}

}  // namespace eng
