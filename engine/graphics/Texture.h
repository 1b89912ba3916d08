#pragma once
// A picture the renderer can draw. Made from an image file (PNG, JPEG) found
// by resource path, from pixels in memory (glyph atlases, video frames), or as
// a render target. Pixels live on the CPU side until the renderer first needs
// them, so textures can be made and read without a window. A picture from a
// file keeps its file's bytes and decodes them only when it is read or
// uploaded; once uploaded, only the bytes stay.
#include "engine/core/Maths.h"
#include "engine/graphics/AssetField.h"
#include "engine/resources/Resources.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

/// RGBA8 pictures hold sRGB colour (unless `srgb` is off); the others are linear.
/// The depth formats back render textures and a camera's depth texture.
enum class TextureFormat { RGBA8, R8, RGBA16F, R16F, Depth16, Depth24 };

class Texture {
public:
    static constexpr std::array<std::string_view, 3> kExtensions{".png", ".jpg", ".jpeg"};
    static std::shared_ptr<Texture> LoadResource(const ResourceFile& file);

    /// A texture from pixels (rows from the top; RGBA8 or R8 bytes).
    static std::shared_ptr<Texture> Create(int width, int height, TextureFormat format, const void* pixels = nullptr);
    /// Decodes a PNG or JPEG file held in memory; nullptr (logged with the
    /// name) when the bytes are no picture.
    static std::shared_ptr<Texture> Decode(std::string_view bytes, const std::string& name);
    /// Small constant pictures that shaders fall back on: "white", "black",
    /// "grey" and "bump" (a flat normal). Unknown names give white.
    static std::shared_ptr<Texture> Builtin(std::string_view name);
    /// Storage on the GPU only, with no CPU copy (render targets).
    static std::shared_ptr<Texture> CreateGpuOnly(int width, int height, TextureFormat format);
    virtual ~Texture();

    int width() const { return width_; }
    int height() const { return height_; }
    TextureFormat format() const { return format_; }
    std::string name;

    /// Replaces a region of pixels (rows from the top), e.g. new glyphs or a video frame.
    void Update(int x, int y, int width, int height, const void* pixels);
    /// How many times Update changed the pixels: 0 for a picture as it was made.
    unsigned updates() const { return updates_; }
    /// The CPU copy of the pixels (RGBA8 or R8), for tests and hit tests.
    const std::vector<uint8_t>& pixels() const;
    /// Once uploaded: drops the CPU copy of a picture that can be decoded
    /// again from its file's bytes. Pixels made or changed in memory stay.
    void ReleasePixels();
    /// Runs `read` on the texture for a look at its pixels: a picture decoded
    /// again for it is dropped again once the driver holds its own copy (before
    /// the upload, the upload takes the pixels and drops them).
    template <class Read>
    auto Inspect(Read&& read) {
        bool wasReleased = cpuBytes() == 0;
        auto result = read(*this);
        if (wasReleased && !dirty) ReleasePixels();
        return result;
    }
    /// Bytes of pixels held on the CPU side now.
    size_t cpuBytes() const { return pixels_.capacity(); }
    /// The colour at a pixel from the bottom left, as stored (0..1, not decoded).
    Color GetPixel(int x, int y) const;

    bool linearFilter = true;
    bool repeat = true;
    bool mipmaps = true;
    /// RGBA8 pixels are sRGB colour and are decoded to linear when sampled;
    /// switch off for data (masks, lookup tables).
    bool srgb = true;

    /// The GL name once uploaded; 0 before. Only the renderer uses it.
    unsigned glName() const { return glName_; }
    void SetGlName(unsigned name) { glName_ = name; }
    bool dirty = true;  // pixels changed since the last upload
    /// The GL context the name belongs to; a name from an earlier context is stale.
    unsigned glContext = 0;

protected:
    Texture() = default;
    int width_ = 0, height_ = 0;
    TextureFormat format_ = TextureFormat::RGBA8;
    mutable std::vector<uint8_t> pixels_;  // empty while released
    std::string encoded_;                  // the PNG or JPEG bytes a picture came from
    mutable bool decodeFailed_ = false;    // reported once
    unsigned glName_ = 0;
    unsigned updates_ = 0;
};

/// A region of a texture, for UI images (with nine-slice borders in pixels).
struct Sprite {
    static constexpr std::array<std::string_view, 3> kExtensions{".png", ".jpg", ".jpeg"};
    static std::shared_ptr<Sprite> LoadResource(const ResourceFile& file);

    std::shared_ptr<Texture> texture;
    Rect rect;       // pixels, from the bottom left of the texture
    Vec4 border{0};  // left, bottom, right, top, pixels
    float pixelsPerUnit = 100;
    std::string name;
};

}  // namespace eng

KV_ASSET_FIELD(eng::Texture);
KV_ASSET_FIELD(eng::Sprite);
