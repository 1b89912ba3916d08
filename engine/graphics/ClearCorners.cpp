#include "engine/graphics/ClearCorners.h"

#include "engine/graphics/LookCache.h"
#include "engine/graphics/QualitySettings.h"
#include "engine/graphics/Texture.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace eng::clear_corners {

Vec2 Find(const Texture& texture, int reach) {
    int w = texture.width(), h = texture.height();
    if (texture.format() != TextureFormat::RGBA8 || w <= 0 || h <= 0) return Vec2(0);
    const auto& pixels = texture.pixels();
    if (pixels.size() < size_t(w) * size_t(h) * 4) return Vec2(0);
    // A sample inside the cut (x + y < cut from a corner) reads texels whose
    // centres lie less than `reach` away on each axis, so under cut + 2 reach.
    // Every corner is cut alike, so which way the rows run does not matter.
    float nearest = std::numeric_limits<float>::max();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (pixels[(size_t(y) * size_t(w) + size_t(x)) * 4 + 3] == 0) continue;
            float cx = float(x) + 0.5f, cy = float(y) + 0.5f;
            nearest = std::min(nearest, std::min(cx, float(w) - cx) + std::min(cy, float(h) - cy));
        }
    float cut = std::clamp(nearest - 2.0f * float(reach), 0.0f, 0.5f * float(std::min(w, h)));
    return {cut / float(w), cut / float(h)};
}

Vec2 Of(const std::shared_ptr<Texture>& texture) {
    static LookCache<Texture, std::pair<unsigned, int>, Vec2> cache;
    if (!texture) return Vec2(0);
    int reach = QualitySettings::filterReach();
    return cache.Get(texture, {texture->updates(), reach},
                     [&] { return texture->Inspect([&](const Texture& t) { return Find(t, reach); }); });
}

}  // namespace eng::clear_corners
