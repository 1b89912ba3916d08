#pragma once
// A picture on a canvas: a sprite tinted by the colour, or the colour alone
// without a sprite. Simple, nine-sliced (borders keep their size), or filled
// in part: horizontally, vertically or radially around the centre.
#include "engine/graphics/Texture.h"
#include "engine/scene/Enum.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace eng {

KV_ENUM(ImageType, Simple, Sliced, Filled);
KV_ENUM(FillMethod, Horizontal, Vertical, Radial360);

class Image : public Graphic {
public:
    /// Horizontal fills grow from the left (0) or right (1); vertical ones from the
    /// bottom (0) or top (1); radial ones start at the bottom (0), right (1), top (2) or left (3).
    static constexpr int kOriginBottomOrLeft = 0;

    std::shared_ptr<Sprite> sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;
    /// Drawn clamped to 0..1.
    float fillAmount = 1;
    /// Keeps the sprite's proportions inside the rectangle.
    bool preserveAspect = false;

    void Populate(UiMesh& mesh) override;
};

}  // namespace eng
