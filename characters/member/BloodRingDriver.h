#pragma once
#include "engine/scene/Component.h"
#include "level/common/Game.h"

#include <memory>
#include <vector>

namespace eng {
class Material;
class ParticleSystem;
}  // namespace eng

namespace game {

/// A blood effect's spreading ring: its particles draw with a copy of one of
/// several materials, picked at random, whose "_Ring" value grows over time.
class BloodRingDriver : public Component {
public:
    std::vector<std::shared_ptr<Material>> particleMaterials;
    std::shared_ptr<Material> particleMaterial;
    Ref<ParticleSystem> pr;
    Ref<ParticleSystem> ps;
    float particleState = 0;

    void OnStart() override;

protected:
    void OnFrame() override;
};

}  // namespace game
