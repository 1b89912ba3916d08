#pragma once
// A picture the renderer can draw. Made from an image file (PNG, JPEG) found
// by resource path, from pixels in memory (glyph atlases, video frames), or as
// a render target. Pixels live on the CPU side until the renderer first needs
// them, so textures can be made and read without a window.
#include "engine/core/Maths.h"
#include "engine/resources/Resources.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

enum class TextureFormat { RGBA8, R8, RGBA16F };

class Texture {
public:
    static constexpr std::array<std::string_view, 3> kExtensions{".png", ".jpg", ".jpeg"};
    static std::shared_ptr<Texture> LoadResource(const ResourceFile& file);

    /// A texture from pixels (rows from the top; RGBA8 or R8 bytes).
    static std::shared_ptr<Texture> Create(int width, int height, TextureFormat format, const void* pixels = nullptr);
    ~Texture();

    int width() const { return width_; }
    int height() const { return height_; }
    TextureFormat format() const { return format_; }
    std::string name;

    /// Replaces a region of pixels (rows from the top), e.g. new glyphs or a video frame.
    void Update(int x, int y, int width, int height, const void* pixels);
    /// The CPU copy of the pixels (RGBA8 or R8), for tests and hit tests.
    const std::vector<uint8_t>& pixels() const { return pixels_; }

    bool linearFilter = true;
    bool repeat = true;
    bool mipmaps = true;

    /// The GL name once uploaded; 0 before. Only the renderer uses it.
    unsigned glName() const { return glName_; }
    void SetGlName(unsigned name) { glName_ = name; }
    bool dirty = true;  // pixels changed since the last upload

private:
    int width_ = 0, height_ = 0;
    TextureFormat format_ = TextureFormat::RGBA8;
    std::vector<uint8_t> pixels_;
    unsigned glName_ = 0;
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
