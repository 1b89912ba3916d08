#pragma once
#include "level/common/Game.h"

#include "engine/core/Maths.h"
#include "engine/graphics/Material.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace game {

/// Scatters grass blades over the active terrain when the scene starts and
/// draws them as one mesh. Each blade is four vertices on one ground point;
/// the grass shader spreads them into a quad facing the camera.
class Grass : public Component {
public:
    std::shared_ptr<Material> material;
    int BladesCount = 0;
    /// Blade width and height, metres.
    Vec2 size{0.3f, 0.4f};

    /// Makes `count` blades on the active terrain; nothing without one.
    void GenerateGrass(int count);
    void CreateMesh(std::vector<Vec3> vertices, std::vector<uint32_t> indices, std::vector<Vec2> uv1,
                    std::vector<Vec2> uv2);

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    Vec3 terrainSize_{0};
};

}  // namespace game
