#pragma once
#include "engine/scene/Ref.h"

namespace eng {
class Light;
class MeshRenderer;
}  // namespace eng

namespace game {

/// One cutscene actor's muzzle flash: the flash mesh and its light.
struct ActorMuzzle {
    Ref<eng::MeshRenderer> muzzleRenderer;
    Ref<eng::Light> muzzleLight;
};

}  // namespace game
