#pragma once
// Levels of detail: each level names its renderers and the fraction of the
// screen's height above which it is drawn; the first level that fits wins,
// and below the last one nothing is drawn.
#include "engine/graphics/Renderer.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace eng {

struct LODLevel {
    float screenRelativeHeight = 0.5f;
    std::vector<Ref<Renderer>> renderers;
};

class LODGroup : public Component {
public:
    std::vector<LODLevel> lods;
    /// The group's size in metres; 0 takes the height of its renderers' bounds.
    float size = 0;

    /// The level this camera sees (lods.size() when none), after the quality's bias.
    int LevelFor(const Camera& camera) const;
    /// What a level of detail is chosen by: the fraction of the screen's
    /// height that bounds cover (`height` metres tall, or their largest side
    /// for 0), times the quality's bias.
    static float ScreenFraction(const Camera& camera, const Bounds& bounds, float height = 0);
    static const std::vector<LODGroup*>& All();

    void OnEnable() override;
    void OnDisable() override;
    ~LODGroup() override;
};

}  // namespace eng
