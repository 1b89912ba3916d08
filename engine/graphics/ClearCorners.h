#pragma once
// How far the corners of a particle's quad can be cut away without changing
// what it shows. Round pictures (smoke, blood, glow) are clear outside their
// disc, and a software rasteriser pays for every clear pixel a quad covers;
// an octagon with these corners cut off draws the same picture.
#include "engine/core/Maths.h"

#include <memory>

namespace eng {

class Texture;

namespace clear_corners {

/// The legs of the triangles that can go at each corner, as fractions of the
/// width and the height: every texel filtering within `reach` texels of them
/// could read is fully transparent, the far side of a repeating picture
/// included. Zero when nothing can go or the pixels cannot be read.
Vec2 Find(const Texture& texture, int reach);

/// Find at the renderer's current quality, kept per texture.
Vec2 Of(const std::shared_ptr<Texture>& texture);

}  // namespace clear_corners
}  // namespace eng
