#pragma once
// The sky a camera on this object clears to, in place of the scene's.
#include "engine/scene/Component.h"

#include <memory>

namespace eng {

class Material;

class Skybox : public Component {
public:
    std::shared_ptr<Material> material;
};

}  // namespace eng
