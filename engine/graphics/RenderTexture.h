#pragma once
// A texture the renderer draws into: colour (RGBA8, half-float RGBA or red,
// or 8-bit red) with an optional 16-bit depth that shaders can sample. Made
// by code at any time; the GL side appears at the first use.
#include "engine/graphics/Texture.h"

#include <memory>
#include <vector>

namespace eng {

class RenderTexture : public Texture {
public:
    /// depthBits 0 (none), 16 or 24. Sizes below 1 become 1.
    static std::shared_ptr<RenderTexture> Create(int width, int height, int depthBits = 16,
                                                 TextureFormat format = TextureFormat::RGBA8);
    /// Whether the device can draw into that format (needs a GL context; false without one).
    static bool SupportsFormat(TextureFormat format);
    ~RenderTexture() override;

    int depthBits() const { return depthBits_; }
    /// The depth the last drawing left, as a texture (nullptr without depth).
    const std::shared_ptr<Texture>& depthTexture() const { return depth_; }

    /// Pixels read back from the GPU as RGBA8, rows from the bottom; empty without a context.
    std::vector<uint8_t> ReadPixels() const;
    /// One pixel from the bottom left, as stored (RGBA8 colour stays sRGB-encoded).
    glm::u8vec4 ReadPixel(int x, int y) const;

    /// GL framebuffer name once made; the renderer's business.
    unsigned glFramebuffer = 0;

private:
    RenderTexture() = default;
    int depthBits_ = 0;
    std::shared_ptr<Texture> depth_;
};

}  // namespace eng
