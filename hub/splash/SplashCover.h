#pragma once
// What both loading canvases do to their cover: the picture and the opacity.
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <memory>

namespace game {

/// Puts a splash picture on its image. Without a picture the image draws
/// nothing, so that the cover shows only the black and the caption.
inline void SetSplashPicture(eng::Image* image, std::shared_ptr<eng::Sprite> sprite) {
    if (!image) return;
    image->SetEnabled(sprite != nullptr);
    image->sprite = std::move(sprite);
}

/// The cover's opacity: each part keeps its own red, green and blue.
inline void SetSplashAlpha(eng::Image* black, eng::Image* picture, eng::Text* caption, float alpha) {
    for (eng::Graphic* graphic :
         {static_cast<eng::Graphic*>(black), static_cast<eng::Graphic*>(picture), static_cast<eng::Graphic*>(caption)})
        if (graphic) graphic->color.a = alpha;
}

}  // namespace game
