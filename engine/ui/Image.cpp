#include "engine/ui/Image.h"

#include "engine/scene/Reflection.h"
#include "engine/ui/ImageGeometry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VisibleCells.h"

#include <glm/geometric.hpp>

namespace eng {

COMPONENT(Image, Graphic) {
    FIELD(sprite);
    FIELD(type);
    FIELD(fillMethod);
    FIELD(fillOrigin);
    FIELD(fillClockwise);
    FIELD(fillAmount);
    FIELD(preserveAspect);
}

namespace {

// Sliced borders are authored in sprite pixels; at this density one pixel is one canvas unit.
constexpr float kReferencePixelsPerUnit = 100;

image_geometry::UvRect SpriteUv(const Sprite* sprite) {
    if (!sprite || !sprite->texture || sprite->texture->width() <= 0 || sprite->texture->height() <= 0) return {};
    Vec2 size(sprite->texture->width(), sprite->texture->height());
    if (sprite->rect.width <= 0 || sprite->rect.height <= 0) return {};
    return {sprite->rect.Position() / size, (sprite->rect.Position() + sprite->rect.Size()) / size};
}

// Below about this many screen pixels a picture stays one quad: the fragments
// saved would not pay for the extra triangles and the look at its texels.
constexpr float kMinPartedScreenArea = 128 * 128;

/// Big on screen, and at least one screen pixel to a texel both ways: the
/// sharpest mip level is sampled, so what filtering reads is known from the
/// picture alone.
bool WorthDrawingInParts(const Object& object, const Rect& area, const Sprite& sprite) {
    const Mat4& toScreen = object.localToWorld();
    Vec2 screenSize = area.Size() * Vec2(glm::length(Vec2(toScreen[0])), glm::length(Vec2(toScreen[1])));
    return screenSize.x * screenSize.y >= kMinPartedScreenArea && screenSize.x >= sprite.rect.width &&
           screenSize.y >= sprite.rect.height;
}

}  // namespace

void Image::Populate(UiMesh& mesh) {
    namespace geo = image_geometry;
    mesh.texture = sprite ? sprite->texture : nullptr;
    Rect area = rectTransform().rect();
    Color tint = DrawColor();
    geo::UvRect uv = SpriteUv(sprite.get());
    if (preserveAspect && sprite && sprite->rect.height > 0 && type != ImageType::Sliced)
        area = geo::FitAspect(area, sprite->rect.width / sprite->rect.height);
    switch (type) {
        case ImageType::Simple:
            // Big overlays are mostly clear pixels; only the parts that can show are drawn.
            if (sprite && sprite->texture && WorthDrawingInParts(object(), area, *sprite))
                geo::SimpleParts(mesh, area, uv, visible_cells::Of(sprite), tint);
            else
                geo::Simple(mesh, area, uv, tint);
            break;
        case ImageType::Sliced: {
            Vec4 border = sprite ? sprite->border : Vec4(0);
            float density = sprite && sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit : kReferencePixelsPerUnit;
            Vec4 units = border * (kReferencePixelsPerUnit / density);
            Vec2 texSize =
                sprite && sprite->texture ? Vec2(sprite->texture->width(), sprite->texture->height()) : Vec2(1);
            Vec4 uvBorder = border / Vec4(texSize.x, texSize.y, texSize.x, texSize.y);
            geo::Sliced(mesh, area, uv, units, sprite ? uvBorder : Vec4(0), tint);
            break;
        }
        case ImageType::Filled:
            if (fillMethod == FillMethod::Radial360)
                geo::FillRadial(mesh, area, uv, fillOrigin, fillClockwise, fillAmount, tint);
            else
                geo::FillLinear(mesh, area, uv, fillMethod == FillMethod::Vertical, fillOrigin, fillAmount, tint);
            break;
    }
}

}  // namespace eng
