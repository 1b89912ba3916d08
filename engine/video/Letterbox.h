#pragma once
// Fitting a picture to the screen with its aspect kept: the largest centred
// rectangle of the picture's shape, black bars filling the rest.
#include "engine/core/Maths.h"

namespace eng {

/// Pixels from the bottom left. Empty when either size is not positive.
Rect Letterbox(Vec2 screen, Vec2 picture);

}  // namespace eng
