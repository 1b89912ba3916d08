#pragma once
// The parts of a sprite that can show: rectangles, as fractions of the
// sprite's region, outside which every texel a draw could sample is fully
// transparent. Large overlays (a vignette, a damage arc) are mostly empty
// pixels, and a software rasteriser pays for each one it covers; drawing only
// these rectangles leaves the picture as it was.
#include "engine/core/Maths.h"

#include <memory>
#include <vector>

namespace eng {

class Texture;
struct Sprite;

namespace visible_cells {

/// Splits `region` (texture pixels from the bottom left) into cells and joins
/// the ones with any texel visible within `reach` into as few rectangles as
/// rows allow. Empty when nothing shows; the whole region {0,0,1,1} when no
/// cell can be left out or the pixels cannot be read.
std::vector<Rect> Find(const Texture& texture, const Rect& region, int reach);

/// Find for a sprite at the renderer's current quality, kept per sprite.
const std::vector<Rect>& Of(const std::shared_ptr<Sprite>& sprite);

}  // namespace visible_cells
}  // namespace eng
