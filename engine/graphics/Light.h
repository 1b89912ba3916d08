#pragma once
// A light: the sun (directional, along the object's forward) or a point light
// with a range. Baked surfaces already hold the sun, so it lights only what
// moves; point lights (muzzle flashes, work lamps switched on in play) light
// everything in range.
#include "engine/core/Maths.h"
#include "engine/scene/Component.h"
#include "engine/scene/Enum.h"

#include <vector>

namespace eng {

KV_ENUM(LightType, Directional, Point, Spot);

class Light : public Component {
public:
    LightType type = LightType::Point;
    Color color{1, 1, 1, 1};
    float intensity = 1;
    float range = 10;  // metres, point and spot lights
    int cullingMask = -1;

    /// Enabled lights on active objects.
    static const std::vector<Light*>& All();

    void OnEnable() override;
    void OnDisable() override;
    ~Light() override;
};

}  // namespace eng
