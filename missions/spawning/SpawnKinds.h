#pragma once
#include "engine/scene/Enum.h"
#include "level/common/Game.h"

namespace game {

/// How a spawn trigger clears the sector before it places: destroy takes
/// every enemy at once, keep lets the living go quietly later.
KV_ENUM(generateType, destroy, keep);

/// When a generator shows its place with the camera.
KV_ENUM(cameraShowEvents, StartAndEnd, StartOnly, EndOnly);

}  // namespace game
